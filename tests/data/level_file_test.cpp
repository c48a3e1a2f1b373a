/*
 * Feeds level texts to the reader and the writer and compares what comes back. Most tests start
 * from one sample text that draws every element kind: it is parsed as it stands, or a piece of it
 * is swapped and the parse must end in a DataError that names the file and the reason. The sample
 * is also the expected output of the formatter, so its spacing and field order count as much as
 * its values. The last tests go through temporary folders and check that a refused write leaves
 * the earlier level readable.
 */
#include "data/level_file.h"

#include <random>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/core/temporary_folder.h"
#include "support/obstacle.h"

namespace tindrel {
namespace {

using Configs::COLOR;
using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::StartsWith;
using testing::ThrowsMessage;

// Must be character for character what FormatLevelFile writes, padding and last newline included.
// The numbers balance: 100 + 60 + 60 rows hold 10 + 6 + 6 groups of ten rows, and each shooter,
// those queued in the tunnel included, has two groups. Green, for example, has the zip, the box
// and one place in the queue, so three shooters and six groups. A change to one shooter or group
// therefore needs its counterpart, or the sample itself is refused.
const std::string EVERY_KIND = R"({
  "difficulty": "HARD",
  "tutorial": 7,
  "belt": "ring",
  "slots": 5,
  "board": [
    "Ye       Re        Gr:zip=open ..",
    "up:Gr,Ye Ye:ice=50 Re:hidden   Gr:box=5",
    "##       Re        Ye:chain=Gr Re:rainbow"
  ],
  "pairs": [
    [[1,1], [1,2]]
  ],
  "locks": [
    {"key": [0,1], "lock": [2,1], "color": "Sk"}
  ],
  "mainRows": 100,
  "laneRows": [60, 60],
  "groups": [
    "Ye Ye Ye Ye Ye Ye Ye Ye Re Re",
    "Re? Re Re Re Re Re",
    "Gr Gr Gr Gr Gr Gr"
  ],
  "solution": [
    [0,0], [0,2]
  ]
}
)";

LevelFile Sample() {
    return ParseLevelFile(EVERY_KIND, "Sample.json");
}

// The message must begin with the file name, so the text or file under test has to be called
// Sample.json. The reason may stand anywhere after it.
auto IsRefusedFor(const std::string& reason) {
    return ThrowsMessage<DataError>(AllOf(StartsWith("Sample.json: "), HasSubstr(reason)));
}

TEST(LevelFileTest, ReadsEveryKindAndWritesTheSameText) {
    const LevelFile level = Sample();
    // Walks the table of kinds, not a list kept here, so a kind added to the table fails this test
    // until the sample draws it.
    for (const ElementKindRow& row : ElementKinds()) {
        EXPECT_GT(std::ranges::count(level.elements, row.kind, &LevelElement::kind), 0) << row.name << " is not drawn";
    }

    EXPECT_EQ(level.At({0, 3}), nullptr);
    EXPECT_TRUE(level.At({0, 2})->isUnzipped);
    EXPECT_EQ(level.At({1, 0})->direction, TunelDirection::Up);
    EXPECT_THAT(level.At({1, 0})->queue, ElementsAre(COLOR::GREEN, COLOR::YELLOW));
    // Comparing the whole element also checks that the fields not named here keep their defaults.
    EXPECT_EQ(*level.At({1, 1}),
              (LevelElement{.kind = ElementKind::ICE, .cell = {1, 1}, .color = COLOR::YELLOW, .count = 50}));
    EXPECT_EQ(level.At({2, 2})->chainColor, COLOR::GREEN);
    EXPECT_THAT(level.locks, ElementsAre(KeyAndLock{{0, 1}, {2, 1}, COLOR::SKY_BLUE}));
    // The 100 main rows take groups 0 to 9, so group 10 is the first one of the first lane,
    // written as "Re?" in the sample.
    EXPECT_EQ(level.groups[10], BulletData(COLOR::RED, true));
    EXPECT_EQ(FormatLevelFile(level), EVERY_KIND);
}

TEST(LevelFileTest, ListsTheDrawnElementsInReadingOrderAndThenTheRim) {
    // The cells are given in the wrong order on purpose: {1, 0} comes before {0, 1}, and the
    // listing has to turn them round.
    const LevelFile level{.rows = 2, .columns = 2, .elements = {{.cell = {1, 0}}, {.cell = {0, 1}}}};
    std::vector<Cell> drawn;
    std::vector<Cell> rim;
    for (const LevelElement& element : ListElements(level)) {
        // Two cells are drawn, so an element may be rim exactly when both have been listed. A rim
        // cell that came too early would fail here.
        EXPECT_EQ(element.isRim, drawn.size() == 2);
        EXPECT_EQ(element.isRim, element.kind == ElementKind::WALL);
        (element.isRim ? rim : drawn).push_back(element.cell);
    }
    EXPECT_THAT(drawn, ElementsAre(Cell{0, 1}, Cell{1, 0}));
    // For a board of two rows and two columns the rim is columns -1 and 2 beside each row, then
    // row 2 below. Nothing is listed above row 0.
    EXPECT_THAT(rim, ElementsAre(Cell{0, -1}, Cell{0, 2}, Cell{1, -1}, Cell{1, 2}, Cell{2, 0}, Cell{2, 1}));
}

TEST(LevelFileTest, RefusesAFaultyFileAndSaysWhy) {
    // Each row makes one change to the sample and names the refusal it must cause. With "[60,
    // 55]", for instance, the last lane loses five of its 60 green rows at five blocks a row, so
    // 300 blocks become 275 while the three green shooters still bring 300 bullets.
    const struct {
        // Has to occur in the sample, and just its first occurrence is replaced, so it must be
        // long enough to hit the intended place.
        std::string from;
        std::string to;
        std::string reason;
    } faults[] = {
        {"\"slots\": 5,", "\"slots\": 5", "not valid JSON"},
        {"\"slots\": 5", "\"slots\": " + std::string(5000, '['), "nested too deeply"},
        {"\"slots\": 5", "\"slots\": 5" + std::string(2'000'000, ' '), "too large"},
        {"\"slots\": 5", "\"slots\": \"5\"", "slots must be a whole number"},
        {"\"slots\": 5", "\"slots\": 4294967300", "slots must be a whole number"},
        {"\"slots\": 5", "\"slots\": 6", "deck slots is 6"},
        {"\"slots\"", "\"slot\"", "unknown field \"slot\""},
        {"\"belt\": \"ring\",", "", "lacks the field \"belt\""},
        {"HARD", "EASY", "unknown value \"EASY\""},
        {"Re:hidden", "Re:shy", "board[1] has an unknown kind or colour in \"Re:shy\""},
        {"Re:hidden", "Xx:hidden", "unknown kind or colour"},
        {"Re:hidden", "Re:wall", "unknown kind or colour"},
        {"chain=Gr", "chain", "unknown kind or colour"},
        {" Re:rainbow", "", "board[2] is not as wide"},
        {"ice=50", "ice=-1", "counter of the ice element at row 1, column 1 is -1"},
        {"box=5", "box=99999999999", "unknown kind or colour"},
        {"Ye       Re        Gr:zip=open ..", ".. Re Gr Ye", "no shooter on its exit cell"},
        {"up:", "left:", "no shooter on its exit cell"},
        {"[[1,1], [1,2]]", "[[1,1]]", "lacks its partner"},
        {"[[1,1], [1,2]]", "[[0,2], [0,3]]", "lacks its partner"},
        {"[[1,1], [1,2]]", "[[1,1], [2,2]]", "not neighbours"},
        {"[[1,1], [1,2]]", "[[1,2], [1,3]]", "box at row 1, column 3"},
        {"[[1,1], [1,2]]", "[[1,1], [1,2]], [[1,1], [0,1]]", "in a pair twice"},
        {"\"lock\": [2,1]", "\"lock\": [2,0]", "lacks its partner"},
        {"\"lock\": [2,1]", "\"lock\": [0,1]", "twice"},
        {"[60, 60]", "[60, 70]", "too few colour groups"},
        {"[60, 60]", "[60, 50]", "too many colour groups"},
        {"[60, 60]", "[60, 55]", "GREEN does not balance: 300 bullets for 275 blocks"},
        {"[60, 60]", "[2147483647, 2147483647]", "a lane's rows"},
        {"[60, 60]", "[40, 40, 40]", "at most 2 entries"},
        {"up:Gr,Ye", "up:Gr,Re", "YELLOW does not balance"},
        {"Re? Re", "Re? Zz", "unknown colour \"Zz\""},
        {"\"Ye Ye", "\"Ye? Ye", "hidden but starts on the main loop"},
        {"[0,0], [0,2]", "[0,3]", "the solution taps row 0, column 3"},
    };
    for (const auto& fault : faults) {
        std::string text = EVERY_KIND;
        const std::size_t place = text.find(fault.from);
        // Replacing at npos would throw std::out_of_range and end the test, so a row that no
        // longer matches the sample is reported and the remaining rows still run.
        if (place == std::string::npos) {
            ADD_FAILURE() << "the row refused for \"" << fault.reason << "\" looks for \"" << fault.from
                          << "\", which the sample lacks";
            continue;
        }
        text.replace(place, fault.from.size(), fault.to);
        EXPECT_THAT([&text] { ParseLevelFile(text, "Sample.json"); }, IsRefusedFor(fault.reason));
    }
}

TEST(LevelFileTest, ADamagedFileIsRefusedOrReadSoundly) {
    // The fixed seed makes the same 3000 damaged texts on every run, so a failure can be repeated.
    std::mt19937 random(1);
    for (int round = 0; round < 3000; ++round) {
        std::string text = EVERY_KIND;
        const size_t place = random() % text.size();
        const size_t source = random() % text.size();
        const size_t removed = random() % 3;
        // Swaps zero to two characters for zero to two others copied from elsewhere in the sample.
        // The text can thus shrink, grow or stay as it was, and it keeps close enough to a level
        // file to get past the first checks now and then.
        text.replace(place, removed, EVERY_KIND, source, random() % 3);
        try {
            const LevelFile level = ParseLevelFile(text, "Sample.json");
            // The second parse uses another name on purpose. If the formatted text were refused,
            // the message would begin with "Again.json" and fail the check in the handler below,
            // instead of passing as an ordinary refusal.
            ASSERT_EQ(ParseLevelFile(FormatLevelFile(level), "Again.json"), level) << text;
        } catch (const DataError& error) {
            ASSERT_THAT(error.what(), StartsWith("Sample.json: "));
        }
    }
}

TEST(LevelFileTest, AFaultyLevelIsNotWrittenOverAGoodOne) {
    const TemporaryFolder folder;
    const std::filesystem::path file = folder.Path() / "Sample.json";
    EXPECT_THAT([&file] { ReadLevelFile(file); }, IsRefusedFor("cannot be read"));

    LevelFile level = Sample();
    WriteLevelFile(level, file);
    // The sample already has a red shooter in this cell, so the level now breaks the rule of one
    // element to a cell.
    level.elements.push_back({.kind = ElementKind::WALL, .cell = {0, 1}});
    EXPECT_THAT([&] { WriteLevelFile(level, file); }, IsRefusedFor("two elements stand at row 0, column 1"));
    EXPECT_EQ(ReadLevelFile(file), Sample());
}

// The file is written beside itself first, as a draft. What stands at the draft's name that is not a file of the
// writer's own is neither written through nor waited on, and the level stays as it was; a draft that an earlier write
// left goes.
TEST(LevelFileTest, IsNotWrittenThroughWhatStandsAtItsDraft) {
    const TemporaryFolder folder;
    const TemporaryFolder elsewhere;
    const std::filesystem::path file = folder.Path() / "Sample.json";
    const std::filesystem::path draft = folder.Path() / "Sample.json.draft";
    WriteLevelFile(Sample(), file);
    LevelFile changed = Sample();
    // Makes the new level differ from the one on disk, so that reading the file back tells whether
    // the write came through.
    changed.slots = 3;
    for (const Obstacle::Form form : Obstacle::FORMS) {
        SCOPED_TRACE(Obstacle::NameOf(form));
        const Obstacle obstacle(form, draft, elsewhere.Path() / "theirs.txt");
        EXPECT_THAT([&] { WriteLevelFile(changed, file); }, IsRefusedFor("cannot be written"));
        EXPECT_EQ(obstacle.Harm(), "");
        EXPECT_EQ(ReadLevelFile(file), Sample());
        // symlink_status does not follow links, so a link left at the level's name would fail here
        // even if it led to a regular file.
        EXPECT_TRUE(std::filesystem::is_regular_file(std::filesystem::symlink_status(file)));
    }

    // A plain file with half a JSON text stands for a draft left by a write that was cut short.
    // Unlike the obstacles above, it must not stop the next write.
    folder.Write("Sample.json.draft", "{\"cut\": ");
    WriteLevelFile(changed, file);
    EXPECT_EQ(ReadLevelFile(file), changed);
    EXPECT_FALSE(std::filesystem::exists(draft));
}

}  // namespace
}  // namespace tindrel
