// Games of random taps and boosters on random boards, with the books checked on every frame.

#include <array>

#include "data/level_notation.h"
#include "drive/game_state.h"
#include "engine/core/random.h"
#include "foundation/user_data.h"
#include "gameplay/level_fixture.h"

namespace tindrel {
namespace {

// With the eight seeds below this makes 320 games.
constexpr int GAMES_PER_SEED = 40;
constexpr int ROWS = 3;
constexpr int COLUMNS = 3;
// Time within the game, turned into a number of loop rounds by the frame rate.
constexpr double LONGEST_GAME_SECONDS = 600;

class RandomGamesTest : public LevelFixture, public testing::WithParamInterface<int> {
protected:
    // The upper bound of Range is excluded, so OneIn(3) draws 0, 1 or 2 and is true for one of
    // them.
    bool OneIn(int chances) { return _random.Range(0, chances) == 0; }

    // Draws from the first colours of the enumeration, so a lower number gives a board with more
    // shooters of the same colour.
    std::string_view AnyColor(int colors) {
        return LevelNotation::Format(static_cast<COLOR>(_random.Range(0, colors)));
    }

    // Builds a level whose blocks match its bullets: every shooter adds its own share of groups in
    // its colour, and the groups are then dealt out in random order. Colours number two to five
    // and slots three to five.
    Sketch RandomLevel() {
        static constexpr const char* KINDS[] = {":hidden", ":ice=30", ":box=2", ":rainbow", ":zip=open", ":chain=Ye"};
        const int colors = _random.Range(2, 6);
        Sketch sketch{.mainRows = OneIn(2) ? 70 : _random.Range(20, 60), .slots = _random.Range(3, 6)};
        std::vector<std::string> groups;
        for (int row = 0; row < ROWS; ++row) {
            std::string& line = sketch.board.emplace_back();
            for (int column = 0; column < COLUMNS; ++column) {
                const std::string color(AnyColor(colors));
                // Done before the kind is chosen, so a shooter inside a tunnel gets its blocks
                // like one that stands on the board.
                groups.insert(groups.end(), LevelFile::GROUPS_PER_SHOOTER, color);
                // A tunnel can occur in one place, the middle of the last row, opening into the
                // cell above it. It holds a single shooter.
                const bool isTunnel = row == ROWS - 1 && column == 1 && OneIn(2);
                // The front row gets no obstacles of these kinds, though a pair or a lock may
                // still be laid on it further down.
                const bool isObstacle = !isTunnel && row > 0 && OneIn(3);
                line += (isTunnel ? "up:" : "") + color +
                        (isObstacle ? KINDS[_random.Range(0, std::ssize(KINDS))] : "") + " ";
            }
        }
        if (OneIn(3)) sketch.pairs = {{{0, 0}, {0, 1}}};
        // Pair and lock can meet at 0,1, which is then both linked to 0,0 and locked until the key
        // at 0,2 has gone.
        if (OneIn(3)) sketch.locks = {{.key = {0, 2}, .lock = {0, 1}}};

        for (int placed = 0; !groups.empty(); ++placed) {
            const auto drawn = groups.begin() + _random.Range(0, static_cast<int>(groups.size()));
            // True for groups that begin after the rows of the main route; the question mark is
            // given to those alone.
            const bool isInLane = placed * Configs::MAX_BLOCK_ROW_IN_GROUP >= sketch.mainRows;
            sketch.groups += *drawn + (isInLane && OneIn(4) ? "? " : " ");
            // Erased last, since the text of the drawn group is read through the iterator just
            // above. Each round removes one group, which also ends the loop.
            groups.erase(drawn);
        }
        const int inLanes = ROWS * COLUMNS * LevelFile::ROWS_PER_SHOOTER - sketch.mainRows;
        // Draws from 1 to inLanes - 1, so that with two lanes neither is left without rows.
        const int inFirst = _random.Range(1, inLanes);
        sketch.laneRows = OneIn(2) ? std::vector{inLanes} : std::vector{inFirst, inLanes - inFirst};
        return sketch;
    }

    /// For each colour, the bullets held or set aside, less the blocks that nobody has claimed.
    static std::array<int, Configs::COLOR_COUNT> Balance() {
        std::array<int, Configs::COLOR_COUNT> balance{};
        // Going through at() makes a colour outside the array throw instead of changing memory
        // next to it.
        const auto of = [&balance](COLOR color) -> int& { return balance.at(static_cast<int>(color)); };
        for (int color = 0; color < Configs::COLOR_COUNT; ++color) {
            balance[color] = Level().PendingBullets(static_cast<COLOR>(color));
        }
        for (const ShooterController* shooter : Level().Shooters()) of(shooter->Color()) += shooter->CountBullet();

        std::vector<Ref<SplineRounter>> routes = Level().SplineController()->SidesRoute();
        routes.emplace_back(Level().SplineController()->MainRoute());
        for (const SplineRounter* route : routes) {
            for (const BlockRowController* row : route->SplineInstances()) {
                // A row that is already being shot counts as paid, because its blocks are spoken
                // for by bullets that have left the shooter.
                if (!row->IsEmpty && !row->IsBeingShoot()) of(row->Color()) -= LevelFile::BLOCKS_PER_ROW;
            }
            // The rows still to come form a half-open range, and dividing a row's number by the
            // rows in a group gives the group that holds its colour.
            for (int row = route->RowsToCome().first; row < route->RowsToCome().second; ++row) {
                of(Level().ListColorSpawn()[row / Configs::MAX_BLOCK_ROW_IN_GROUP].Color) -= LevelFile::BLOCKS_PER_ROW;
            }
        }
        return balance;
    }

    /// A super shot pays bullet by bullet, and a refill's blocks are in no row, so the books wait for both.
    static void CheckBooks() {
        if (Controller().IsUsingSuperBooster) return;
        const auto isSpent = [](const BlockRowController* row) { return row->IsEmpty || row->IsBeingShoot(); };
        // The running count of spent rows is compared with a fresh count. This stands before the
        // check for moving rows, so it is made during a refill too.
        ASSERT_EQ(Controller().CountRowEmpty(), std::ranges::count_if(MainRows(), isSpent));

        if (std::ranges::any_of(MainRows(), &BlockRowController::IsTransfering)) return;
        // Every colour must come out at exactly zero; surpluses of one cannot hide shortages of
        // another.
        ASSERT_EQ(Balance(), (std::array<int, Configs::COLOR_COUNT>{}));
    }

    void ActAtRandom() {
        // Drawn on every call, even when the action does not use it.
        const int slot = _random.Range(0, static_cast<int>(Grid().QueueElements.size()));
        // Of the twelve numbers, 6 to 11 fall to the default, so half of the actions are taps on
        // cells. Two numbers lead to the super booster and one to each other case.
        switch (_random.Range(0, 12)) {
            case 0: Belt().ToggleExtraMutiple(); break;
            case 1:
                if (Controller().AllowAddDeck && OneIn(4)) Grid().AddDeck();
                break;
            case 2:
                if (Grid().HasAvailableMoveableShooter()) Controller().SetCurrentBooster(BOOSTER_STATE::MOVE_SHOOTER);
                break;
            case 3: Controller().SetCurrentBooster(BOOSTER_STATE::NONE); break;
            case 4:
            case 5:
                // The booster needs a shooter in the chosen slot, and no second super shot may
                // begin during a running one.
                if (!InSlot(slot) || Controller().IsUsingSuperBooster) break;
                Controller().SetCurrentBooster(BOOSTER_STATE::SUPPER_BOOSTER);
                LevelPlay::TapSlot(Game(), slot);
                break;
            // The cell may be empty or hold something that refuses, which is a valid move for this
            // test.
            default: LevelPlay::TapCell(Game(), {_random.Range(0, ROWS), _random.Range(0, COLUMNS)});
        }
    }

    /// Obstacles can leave no move without the level being lost, but a full deck cannot.
    bool IsDeadEnd() {
        // LoadedLevel comes first because the level can be gone while the frames run, and the
        // conditions after it need one.
        const auto isStill = [] {
            return LoadedLevel() && Level().IsPlaying() && !Level().Shooters().empty() && LevelPlay::IsAtRest() &&
                   Controller().CurrentBooster() == BOOSTER_STATE::NONE && LevelPlay::AcceptedElements().empty();
        };
        // Runs the game for up to 1.5 s and gives up the suspicion as soon as something stirs. The
        // caller must look at the level again afterwards, as it may have ended meanwhile.
        if (Game().RunUntil(std::not_fn(isStill), 1.5)) return false;
        EXPECT_TRUE(Grid().CanContain(1)) << "the level should have been lost";
        EXPECT_TRUE(std::ranges::any_of(LevelPlay::BoardElements(), &GridElement::Shooter)) << "a shooter is starving";
        return true;
    }

    // Plays until the level is gone, is lost or offers no further move. A game that stops in
    // another way than by losing is offered a revival and an extra deck slot.
    void PlayOneGame() {
        // Cleared so that the caller counts the wins of this game alone.
        popups.shown.clear();
        if (Game().IsRunning()) UserData::SetUnlockedLevel(LEVEL);
        Play(RandomLevel());
        // On average the player acts once in 2 to 19 frames, so some games are hasty and others
        // slow.
        const int pace = _random.Range(2, 20);
        // HasFailure is needed because a failed ASSERT in CheckBooks ends that function alone and
        // not this loop.
        for (int frame = 0; LoadedLevel() && !HasFailure(); ++frame) {
            ASSERT_LT(frame, LONGEST_GAME_SECONDS * options.framesPerSecond)
                << "the game never ends: " << DescribeGameState();
            CheckBooks();
            if (!Level().IsPlaying()) {
                if (popups.shown.back() == "lose") return;
                Level().OnRevive();
                Grid().AddDeck();
            }
            // Once the board slides out, a tap on it would land on the booster buttons.
            if (Level().Shooters().empty() || !OneIn(pace)) {
                Game().RunFrames();
            } else if (IsDeadEnd()) {
                return;
            } else if (LoadedLevel() && !Level().Shooters().empty()) {
                ActAtRandom();
            }
        }
    }

private:
    // Seeded by the test's parameter, so a failing seed gives the same levels and the same choices
    // on a rerun.
    RandomStream _random{static_cast<std::uint64_t>(GetParam())};
};

TEST_P(RandomGamesTest, BulletsAndBlocksBalanceWhateverThePlayerDoes) {
    options.seed = GetParam();
    int wins = 0;
    for (int game = 0; game < GAMES_PER_SEED && !HasFailure(); ++game) {
        SCOPED_TRACE(fmt::format("game {}", game));
        PlayOneGame();
        wins += static_cast<int>(std::ranges::count(popups.shown, "win"));
        ASSERT_THAT(loggedErrors, testing::IsEmpty());
    }
    // These two lower bounds keep the test from passing on games that merely get stuck: more than
    // 20 of 40 must be won, and the super shot must be logged more than 10 times.
    EXPECT_GT(wins, GAMES_PER_SEED / 2);
    EXPECT_GT(Logged("[SuperShooter] Found"), GAMES_PER_SEED / 4);
}

// The end of the range is excluded, so the seeds are 1 to 8.
INSTANTIATE_TEST_SUITE_P(Seeds, RandomGamesTest, testing::Range(1, 9));

}  // namespace
}  // namespace tindrel
