/*
 * Checks the packaged daily tasks against the game's unlock levels, and the reader's handling of
 * faulty or partial JSON. The fixture wraps a list of bands into a document and reads it, while
 * its log gathers the lines written, so a test can look at what was kept and at what was
 * complained of. Two helpers hold facts about task kinds for the packaged test: the level from
 * which a kind can be asked for, and whether it counts shooters.
 */
#include "data/daily_task_config.h"

#include <set>

#include <gmock/gmock.h>

#include "data/json_reader.h"
#include "engine/core/assets.h"
#include "engine/core/log.h"

namespace tindrel {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

class DailyTaskConfigTest : public testing::Test {
protected:
    static DailyTaskConfigSO Read(std::string_view bands) {
        return ReadDailyTasks(JsonReader::Parse(fmt::format(R"({{"bands": [{}]}})", bands), "tasks.json"));
    }

    std::vector<std::string> errors;

private:
    // Declared after the list it writes to, so it is gone before the list is.
    Log _log{[this](LogLevel, std::string_view line) { errors.emplace_back(line); }};
};

/// The level from which the game has what a task of that kind asks for.
int FirstLevelFor(DailyTaskType kind) {
    using enum DailyTaskType;
    switch (kind) {
        case USE_BOOSTER_ADD_DECK: return 7;
        case UNLOCK_HIDDEN_PIG: return 9;
        case USE_BOOSTER_MOVE_SHOOTER: return 13;
        case WIN_HARD_LEVEL:
        case WIN_LEVEL_ON_FIRST_TRY: return 15;
        case USE_BOOSTER_SUPER_SHOOTER: return 18;
        case CLEAR_CONNECTED_PIG: return 31;
        default: return 1;
    }
}

bool CountsShooters(DailyTaskType kind) {
    using enum DailyTaskType;
    return kind == CLEAR_PIG || kind == UNLOCK_HIDDEN_PIG || kind == CLEAR_CONNECTED_PIG || kind == UNLOCK_PIG;
}

TEST_F(DailyTaskConfigTest, PackagedSetsUseEveryKindAndAskOnlyForWhatIsUnlocked) {
    const Assets assets({Assets::PackagedFolder()});
    const DailyTaskConfigSO config = LoadDailyTasks();
    EXPECT_THAT(errors, testing::IsEmpty());
    EXPECT_TRUE(config.BandFor(1));
    EXPECT_FALSE(config.Chest.empty());
    EXPECT_TRUE(std::ranges::is_sorted(config.DailyTaskConfigs, {}, &DailyTaskConfig::Level));

    std::set<DailyTaskType> used;
    for (const DailyTaskConfig& band : config.DailyTaskConfigs) {
        for (const DailyTaskSO& set : band.Tasks) {
            std::set<DailyTaskType> inSet;
            for (const DailyTaskStaticData& task : set.tasks) {
                // A band from level 10 may ask for UNLOCK_HIDDEN_PIG, open from 9, but not for
                // USE_BOOSTER_MOVE_SHOOTER, open from 13.
                EXPECT_GE(band.Level, FirstLevelFor(task.taskType)) << set.name << ": " << task.description;
                EXPECT_TRUE(inSet.insert(task.taskType).second) << set.name << " repeats a kind";
                if (CountsShooters(task.taskType)) {
                    EXPECT_EQ(task.description, fmt::format("Clear {} pigs in levels you win", task.requiredAmount))
                        << set.name << ": every piglet of a level won counts, whatever it was";
                }
            }
            used.merge(inSet);
        }
    }
    // The set holds each kind once, so equal counts mean that no kind is left unused.
    EXPECT_EQ(used.size(), EnumNames(DailyTaskType{}).size());
}

TEST_F(DailyTaskConfigTest, FaultyEntriesAreNamedAndLeftOut) {
    const DailyTaskConfigSO config = Read(R"(
        {"level": 1, "sets": [
            {"name": "mixed", "tasks": [
                {"kind": "FLY", "goal": 1, "text": "a", "rewards": [{"type": "COIN", "amount": 5}]},
                {"kind": "WIN_LEVEL", "goal": 2, "text": "b", "rewards": [{"type": "COIN", "amount": 7}]}]},
            {"name": "hollow", "tasks": [
                {"kind": "WIN_LEVEL", "goal": 0, "text": "c", "rewards": [{"type": "COIN", "amount": 5}]}]},
            {"name": "mixed"}]},
        {"level": 20, "sets": []})");

    // In the order of reading. Goal 0 costs "hollow" its only task, and that in turn costs it its
    // place, so it brings two lines.
    EXPECT_THAT(errors, ElementsAre(HasSubstr("\"FLY\""), HasSubstr("sets[1].tasks[0].goal"), HasSubstr("\"hollow\""),
                                    HasSubstr("repeats the name \"mixed\""), HasSubstr("(from level 20) has no sets")));
    // Level 30 falls to the band from level 1, as the one from 20 was left out.
    const DailyTaskConfig* band = config.BandFor(30);
    ASSERT_TRUE(band);
    ASSERT_EQ(band->Tasks.size(), 1u);
    ASSERT_EQ(band->Tasks[0].tasks.size(), 1u);
    EXPECT_EQ(band->Tasks[0].tasks[0].description, "b");
    EXPECT_EQ(band->Tasks[0].tasks[0].rewardAmount, 7);
}

TEST_F(DailyTaskConfigTest, TheBandIsTheLastBeforeOneNotReached) {
    // The order of the file counts, not that of the levels: at 35 the search stops at 50 and does
    // not get to 20, while at 50 all three are reached and the last listed wins.
    const DailyTaskConfigSO config = Read(R"({"level": 2, "sets": [{"name": "a"}]},
        {"level": 50, "sets": [{"name": "b"}]}, {"level": 20, "sets": [{"name": "c"}]})");
    EXPECT_FALSE(config.BandFor(1));
    EXPECT_EQ(config.BandFor(2)->Level, 2);
    EXPECT_EQ(config.BandFor(35)->Level, 2);
    EXPECT_EQ(config.BandFor(50)->Level, 20);
}

TEST_F(DailyTaskConfigTest, ASetThatListsNothingGetsFiveDefaultTasks) {
    // The tasks are copied out, since the config they belong to lasts only to the end of this
    // statement.
    const std::vector<DailyTaskStaticData> tasks = Read(R"({"level": 1, "sets": [{"name": "a"}]})").FindSet("a")->tasks;
    ASSERT_EQ(tasks.size(), 5u);
    EXPECT_EQ(tasks[4].requiredAmount, 5);
    EXPECT_EQ(tasks[4].rewards.at(0).amount, 10);
}

}  // namespace
}  // namespace tindrel
