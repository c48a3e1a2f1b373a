/*
 * Checks the level model on tiny boards written as words, with no game running. Board builds the
 * level, WithBelt replaces its belt where the order of colours matters, and LegalAfter plays some
 * taps and lists the cells that may be tapped next. Questions about whole games go to Solve, which
 * looks for a winning order, and to MeasureOdds, which counts outcomes per thousand.
 */
#include "levels/level_model.h"

#include <bit>

#include <gtest/gtest.h>

#include "data/level_notation.h"
#include "levels/players.h"

namespace tindrel {
namespace {

/// A level from the words of its rows. Every group starts on the belt.
LevelFile Board(const std::vector<std::string_view>& rows) {
    LevelFile level;
    for (const std::string_view row : rows) {
        // Counted afresh for each row, so the last row sets the width and the rows should be
        // equally long.
        level.columns = 0;
        for (const std::string_view word : LevelNotation::Words(row)) {
            if (std::optional<LevelElement> element = LevelNotation::ParseElement(word)) {
                element->cell = {level.rows, level.columns};
                level.elements.push_back(*element);
            }
            // A word that gives no element still takes a column, so the cells after it keep their
            // places.
            ++level.columns;
        }
        ++level.rows;
    }
    // Each listed colour brings two groups side by side: Re then Ye gives Re Re Ye Ye.
    for (const Configs::COLOR color : level.ShooterColors()) level.groups.insert(level.groups.end(), 2, {color, false});
    return level;
}

// The level is a copy, so the caller's stays as it was. The groups that Board made are dropped,
// and each word of the new ones must parse, as the result is used unchecked.
LevelFile WithBelt(LevelFile level, int slots, std::string_view groups, LevelData data) {
    level.slots = slots;
    level.data = std::move(data);
    level.groups.clear();
    for (const std::string_view word : LevelNotation::Words(groups))
        level.groups.push_back(*LevelNotation::ParseGroup(word));
    return level;
}

/// The cells that accept a tap after these taps. Cells are written as row and column digits: "00 12".
std::string LegalAfter(const LevelFile& level, std::string_view taps) {
    const LevelModel model(level);
    LevelModel::Position position = model.Start();
    for (const std::string_view tap : LevelNotation::Words(taps))
        model.Tap(position, CellIndex({tap[0] - '0', tap[1] - '0'}));

    std::string cells;
    // Clearing the lowest set bit each time visits cells in index order: with bits 1 and 3 set,
    // cell 1 comes first, then cell 3.
    for (CellSet legal = model.LegalTaps(position); legal != 0; legal &= legal - 1) {
        const Cell cell = CellAt(std::countr_zero(legal));
        cells += (cells.empty() ? "" : " ") + std::to_string(cell.row) + std::to_string(cell.column);
    }
    return cells;
}

// Counting rules are pinned on both sides of their limit: one shooter opens ice=100 but not
// ice=101, and box=1 but not box=2. The wrapping case puts the only gap at the end of one
// eight-cell row and the shooter at the start of the next, where plain index steps would make them
// neighbours.
TEST(LevelModelTest, EachKindOpensByItsOwnRule) {
    const struct {
        std::string_view rule;
        std::vector<std::string_view> board;
        std::string_view taps;
        std::string_view legal;
    } cases[] = {
        {"a closed pocket is no way out", {"Re Re", ".. Re", "Re ##"}, "", "00 01"},
        {"a path may turn corners", {"Re Re", ".. Re", "Re ##"}, "00", "01 11 20"},
        {"a path does not wrap round the edge", {"## ## ## ## ## ## ## ..", "Re ## ## ## ## ## ## ##"}, "", ""},
        {"hidden is open in the front row only", {"Re:hidden ..", "Re Re:hidden"}, "", "00"},
        {"a diagonal does not reveal", {"Re ..", "Re Re:hidden"}, "00", "10"},
        {"a neighbour reveals", {"Re ..", "Re Re:hidden"}, "00 10", "11"},
        {"ice counts bullets", {"Re Re:ice=100 Re:ice=101"}, "00", "01"},
        {"a box counts shooters", {"Re Re:box=1 Re:box=2"}, "00", "01"},
        {"a chain waits for its colour", {"Re Ye:chain=Re Re:chain=Ye"}, "00", "01"},
        {"bags start as drawn", {"Re Re:zip=open Re:zip=shut"}, "", "00 01"},
        {"bags flip on every tap", {"Re Re:zip=open Re:zip=shut"}, "00", "02"},
        {"a tunnel refills its exit", {"Re left:Ye", "Gr ##"}, "00", "00"},
        {"a spent tunnel lets others by", {"Re left:Ye", "Gr ##"}, "00 00", "10"},
        {"a released shooter is plain", {"Re:zip=open left:Ye"}, "00", "00"},
    };
    for (const auto& each : cases) EXPECT_EQ(LegalAfter(Board(each.board), each.taps), each.legal) << each.rule;
}

TEST(LevelModelTest, APairNeedsOnePathAndTwoSlotsAndCountsAsOneTap) {
    LevelFile level = Board({".. ## Re:box=2 Re:zip=shut", "Ye Gr ## ##"});
    level.pairs = {{{1, 0}, {1, 1}}};
    EXPECT_EQ(LegalAfter(level, ""), "10 11");
    // Gr has no way out but through its partner. Both leave on one tap: the box counts two
    // shooters and opens, while the zip flips once and opens. Two flips would have left it shut.
    EXPECT_EQ(LegalAfter(level, "11"), "02 03");

    level.slots = 1;
    EXPECT_EQ(LegalAfter(level, ""), "");
    EXPECT_EQ(MeasureOdds(LevelModel(level), Player::RANDOM).stuck, 1000);
}

TEST(LevelModelTest, AHiddenPairIsRevealedTogether) {
    LevelFile level = Board({"Re ##", "Ye:hidden Gr:hidden"});
    level.pairs = {{{1, 0}, {1, 1}}};
    // Gr touches only a wall and its partner, so the tap on Re can reveal it only through the
    // pair.
    EXPECT_EQ(LegalAfter(level, "00"), "10 11");
}

TEST(LevelModelTest, ALockWaitsForItsKey) {
    LevelFile level = Board({"Re Ye Gr"});
    level.locks = {{{0, 0}, {0, 2}}};
    // The first cell is the key and the second the lock: 02 stays closed until 00 has gone,
    // whatever else leaves.
    EXPECT_EQ(LegalAfter(level, "01"), "00");
    EXPECT_EQ(LegalAfter(level, "00"), "01 02");
}

TEST(LevelModelTest, ADeckFullOfColoursThatHaveNotArrivedLoses) {
    // Forty rows for four groups make ten each, so only the first Re group starts on the loop.
    // Tapping Ye first fills the single slot with a colour that cannot arrive, and a random first
    // tap does that half the time.
    const LevelModel model(WithBelt(Board({"Ye Re"}), 1, "Re Re Ye Ye", {10, {30}}));
    const Odds random = MeasureOdds(model, Player::RANDOM);

    EXPECT_NEAR(random.won, 500, 50);
    EXPECT_EQ(random.stuck, 0);
    EXPECT_EQ(MeasureOdds(model, Player::GREEDY).won, 1000);
    EXPECT_EQ(Solve(model), (std::vector<Cell>{{0, 1}, {0, 0}}));
    EXPECT_EQ(Solve(model, std::vector<Cell>{{0, 0}}), std::nullopt);
}

TEST(LevelModelTest, TheCautiousFeedHoldsBackOnlyTheFirstOfTwoLanes) {
    const auto isSolved = [](LevelData data, Feed feed) {
        return Solve(LevelModel(WithBelt(Board({"Re", "Ye"}), 1, "Re Ye Re Ye", std::move(data)), feed)).has_value();
    };
    // Solvable in order, so the failure below comes from the feed alone. One slot and Re in front
    // force Re first, but its second group waits in a lane. With a single lane the cautious feed
    // wins too.
    EXPECT_TRUE(isSolved({20, {10, 10}}, Feed::IN_ORDER));
    EXPECT_FALSE(isSolved({20, {10, 10}}, Feed::CAUTIOUS));
    EXPECT_TRUE(isSolved({20, {20}}, Feed::CAUTIOUS));
}

}  // namespace
}  // namespace tindrel
