// Whatever the game reads from outside is damaged in thousands of ways. A reader may refuse an input, with a reason;
// what gets past the readers goes on into the running game. Nothing may crash, throw or hang.

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "data/belt_shape.h"
#include "data/daily_task_config.h"
#include "data/data_booters_so.h"
#include "data/element_data.h"
#include "data/json_reader.h"
#include "data/level_file.h"
#include "data/level_group_data_so.h"
#include "data/level_variants.h"
#include "data/tutorial_data.h"
#include "endurance/mutator.h"
#include "endurance/tour.h"
#include "engine/core/assets.h"
#include "platform/flat_json.h"
#include "support/child_process.h"

namespace tindrel {
namespace {

using nlohmann::json;

// Holds for one input, not for the whole run, since TryTheRest sets the limit anew for each.
constexpr std::chrono::seconds HANG(IS_SANITIZED ? 100 : 10);
// After the third fault the test ends, and the inputs behind it stay untried.
constexpr int MOST_FAULTS_TOLD = 3;
constexpr int FRAMES_PER_SECOND = 10;
constexpr int SECONDS_PER_DAY = 86400;

/// The sanitizers see more in each launch, and take ten times as long over it.
constexpr int FEWER_LAUNCHES = IS_SANITIZED ? 4 : 1;
constexpr int DATA_ASSET_INPUTS = 600;
// Divided by FEWER_LAUNCHES under the sanitizers, which leaves 30 of the 120.
constexpr int DATA_ASSET_LAUNCHES = 120;

/// The game must get by without a file too, but one refusal is much like another.
constexpr int REFUSALS_PLAYED = 4;

// Of the launches, every so many.
constexpr int NEW_DAY_EVERY = 3;
constexpr int FINISHED_EVERY = 8;
// Compared with a remainder of 1 and not 0, so that launches 1, 62, 123 and so on are drawn. Even
// a source with only 30 launches thus draws once.
constexpr int DRAWN_EVERY = 61;

/// Levels with a lesson, a preview or a variant.
constexpr int TELLING_LEVELS[] = {1, 7, 8, 9, 13, 16, 17, 18, 20, 21, 22, 30, 31, 38, 48, 61, 76, 96, 121};

/// A player in mid-game, with a life growing back and the day's tasks done. The remote values join it.
constexpr char SAVED_GAME[] = R"({
    "CurrentLevel": 1, "UnlockLevel": 1, "lastTotalLevel": 600, "PlayCount": 3, "SessionCount": 3, "Coin": 2000,
    "OwedWinCoins": 40, "OwedWinCoinsReason": "reward", "userLives": 3,
    "CountdownHeartStartTime": "01/15/2030 11:50:00", "InfinityStartLiveTime": "", "InfinityLiveTime": "",
    "LastFreeCoinsTime": "1894700000", "LastFreeHeartsTime": "1894700000",
    "BOOSTER_SLOT_COUNT": 0, "BOOSTER_MOVE_COUNT": 1, "BOOSTER_SUPER_COUNT": 1,
    "IsSound": 1, "IsMusic": 1, "IsVibrate": 1, "IsNoAds": 0, "IsRated": 0, "IsShowInComingAds": 1,
    "PrivacyConsent": 1, "remote_check_qc": 1, "AttributionDeviceId": "device", "Stats_MediaSource": "null",
    "DailyCooldown_LastTime": "2030-01-15T11:00:00", "DailyTask_Set": "first_steps", "DailyTask_ChestTaken": "",
    "WIN_LEVEL_3": 3, "CLEAR_PIG_20": 20, "EARN_COIN_100": 100, "WIN_STREAK_2": 2,
    "Stats_ActiveDay": 2, "Stats_LastActiveDay": "01/14/2030 11:00:00", "Stats_WinStreak": 2,
    "Stats_CurrentLevel": 20, "Stats_PlayIndex": 2, "Stats_InLevelRewardCount": 0, "Stats_AdInterCount": 1,
    "Stats_AdRewardCount": 1, "Stats_FirstRevenueInter": "0.01", "Stats_FirstRevenueReward": "0.02"
})";

// Reads from the packaged folder itself and not through Assets, where an extra folder can hide a
// file. A missing file throws here, as the optional is empty.
std::string Packaged(const std::string& name) {
    return ReadFile(Assets::PackagedFolder() / name).value();
}

/// Every key at its default, but for the records, which are filled in.
json RemoteValues() {
    json values;
    for (const json& entry : json::parse(Packaged("data/remote_defaults.json"))) {
        // Each default is written as text, whatever its type. A STRING stays as it is, and the
        // others are parsed, so that "1" becomes the number 1.
        const std::string text = entry["default"];
        values[entry["name"].get<std::string>()] = entry["type"] == "STRING" ? json(text) : json::parse(text);
    }
    values["level_group_data"] = R"({"SuffixArray": ["easy"]})";
    values["level_fallback_config"] = R"({"Level": [20, 30], "Suffix": "_easy", "LoseThreshold": 1})";
    values["level_testing_config"] = R"({"Level": [8], "RangeStartID": 16, "RangeEndID": 40, "Suffix": "_easy"})";
    // An object, unlike the three texts above that hold JSON: nlohmann takes a list of pairs that
    // start with a string for an object, and {7, 9} for an array. DamagedValue copes with both by
    // dumping objects to text.
    values["skip_inter_if_rewarded_config"] = {{"Level", {7, 9}}, {"RangeStartID", 10}, {"RangeEndID", 40}};
    return values;
}

/// All that one launch finds around it.
struct Input {
    int level = 0;
    std::string file;  ///< The asset that `text` replaces, if any.
    std::string text;
    std::optional<std::string> remoteAnswer;
    std::map<std::string, Store::Value> stored;

    std::string Describe() const {
        std::string all = fmt::format("level {}\n{} {}{}", level, file, text, remoteAnswer.value_or(""));
        for (const auto& [key, value] : stored) all += fmt::format("{} = {}\n", key, testing::PrintToString(value));
        return all;
    }
};

// One kind of input and how to damage and read it. `damage` may draw only on the mutator it is
// given: the parent process builds a faulty input a second time from its number to describe it,
// and must get the same one.
struct Source {
    const char* name;
    int inputs;
    int launches;
    std::function<void(Mutator&, Input&)> damage;

    /// Throws DataError to refuse. The game itself reads what is launched once more.
    std::function<void(const Input&)> read;

    /// Of the inputs played, the share that must get into a level: the rest may have been left without one.
    double leastInLevel = 0.75;
};

void DamageLevel(Mutator& mutator, Input& input) {
    // Half of the inputs leave the level that was drawn from TELLING_LEVELS for one out of the
    // whole range. The file must be chosen after this, as its name follows from the level.
    if (mutator.OneIn(2)) input.level = 1 + mutator.Below(Configs::TOTAL_LEVEL);
    input.file = fmt::format("levels/{}.json", LevelAddress(input.level));
    input.text = mutator.Mutate(Packaged(input.file));
}

void DamageRemoteAnswer(Mutator& mutator, Input& input) {
    std::string answer = RemoteValues().dump();
    // Damage piles up until the answer is no longer JSON. An answer that still parses is let
    // through only one time in four, so most inputs test the handling of broken text.
    do answer = mutator.Mutate(answer);
    while (json::accept(answer) && !mutator.OneIn(4));
    input.remoteAnswer = answer;
}

Store::Value DamagedValue(Mutator& mutator, const json& sound) {
    constexpr float FLOATS[] = {0.5f, -1e38f, INFINITY, NAN};
    if (mutator.OneIn(10)) return mutator.OneOf(FLOATS);
    const bool isText = sound.is_string() || sound.is_object();
    // Keeps the kind of value nine times in ten and swaps it otherwise. A text becomes an int when
    // OneIn gives true, a number when it gives false. A number that gets past this line, such as
    // 2000, goes on as the text "2000".
    if (isText == mutator.OneIn(10)) return mutator.ExtremeInt();

    const std::string text = sound.is_string() ? sound.get<std::string>() : sound.dump();
    if (text.starts_with('{')) return mutator.Mutate(text);
    return mutator.OneIn(3) ? mutator.MutateBytes(text) : mutator.OddText();
}

void DamageStore(Mutator& mutator, Input& input) {
    json sound = json::parse(SAVED_GAME);
    sound.update(RemoteValues());
    for (const auto& [key, value] : sound.items()) {
        // About one key in six is damaged, and only those are recorded. Furnish puts them over a
        // sound save, so the keys not named here keep their good values.
        if (mutator.OneIn(6)) input.stored[key] = DamagedValue(mutator, value);
    }
}

template <class Read>
Source DataAsset(const char* name, Read read) {
    // Captures the pointer and not the characters, so `name` must outlive the source, as a string
    // literal does.
    const auto damage = [name](Mutator& mutator, Input& input) {
        input.file = fmt::format("data/{}.json", name);
        input.text = mutator.Mutate(Packaged(input.file));
    };
    return {name, DATA_ASSET_INPUTS, DATA_ASSET_LAUNCHES, damage,
            [read](const Input& input) { read(JsonReader::Parse(input.text, input.file)); }};
}

std::vector<Source> Sources() {
    const auto readLevel = [](const Input& input) { ParseLevelFile(input.text, input.file); };
    // For assets of which only the JSON syntax is checked here. Whatever parses goes on into the
    // game.
    const auto onlyParse = [](const JsonReader&) {};
    // The stored values have no reader that could refuse them, so their inputs equal their
    // launches: 600, or 150 under the sanitizers. Each remote answer that is played must lead into
    // a level, hence the share of 1.
    return {
        {"levels", 5000, 700, DamageLevel, readLevel},
        DataAsset("belts", [](const JsonReader& root) { BeltShapes::Read(root); }),
        DataAsset("boosters", DataBootersSO::Read),
        DataAsset("daily_tasks", ReadDailyTasks),
        DataAsset("level_groups", LevelGroupDataSO::Read),
        DataAsset("previews", Previews::Read),
        DataAsset("remote_defaults", onlyParse),
        DataAsset("services", onlyParse),
        DataAsset("tutorials", [](const JsonReader& root) { ReadTutorials(root); }),
        {"remote_answers", 1000, 400, DamageRemoteAnswer,
         [](const Input& input) { FlatJson::Parse(*input.remoteAnswer); }, 1},
        {"stored_values", 600 / FEWER_LAUNCHES, 600, DamageStore, [](const Input&) {}, 0.98},
    };
}

// Kept in memory shared with the child processes, so the counts survive a crash, and `next` then
// names the input that caused it.
struct Tally {
    int next = 0;
    int refused = 0;
    int played = 0;
    int inLevel = 0;
};

class DamagedInputTest : public testing::TestWithParam<Source> {
protected:
    static int Launches() { return GetParam().launches / FEWER_LAUNCHES; }

    static Input InputNumber(int number) {
        // The number is the seed, so equal numbers give equal inputs in the child and in the
        // parent. Another draw added before or inside `damage` changes every input that follows
        // from it.
        Mutator mutator(number);
        Input input{.level = mutator.OneOf(TELLING_LEVELS)};
        GetParam().damage(mutator, input);
        return input;
    }

    static bool IsRefused(const Input& input) {
        const Log quiet([](auto...) {});
        try {
            GetParam().read(input);
            return false;
        } catch (const DataError& error) {
            // A refusal must begin with the name of the file at fault. A DataError without it is
            // thrown on, and like an exception of another type it ends the child as a fault.
            if (!std::string_view(error.what()).starts_with(input.file)) throw;
            return true;
        }
    }

    static void Furnish(Session& session, const Input& input) {
        Store& store = session.Store();
        json saved = json::parse(SAVED_GAME);
        saved[Configs::UNLOCKED_LEVEL] = input.level;
        for (const auto& [key, value] : saved.items()) {
            value.is_string() ? store.SetString(key, value) : store.SetInt(key, value);
        }
        // Comes after the sound save, as the damaged values must replace those of the same key. A
        // variant holds one type at a time, so just one of the three branches stores it.
        for (const auto& [key, value] : input.stored) {
            if (const auto* whole = std::get_if<int>(&value)) store.SetInt(key, *whole);
            if (const auto* real = std::get_if<float>(&value)) store.SetFloat(key, *real);
            if (const auto* text = std::get_if<std::string>(&value)) store.SetString(key, *text);
        }

        // A fetch would replace the remote values among the stored ones.
        session.Services().remote.body = input.remoteAnswer.value_or(input.stored.empty() ? RemoteValues().dump() : "");
        // The settings are handed to the services here, besides the damaged file among the assets.
        // Nothing in this class catches an exception from this call, so one would count as a fault
        // and not as a refusal.
        if (input.file == "data/services.json") {
            const Log quiet([](auto...) {});
            session.Services().settings = ServiceSettings::Parse(input.text);
        }
    }

    void Play(const Input& input, int number) {
        const TemporaryFolder assets;
        // Written before the session is built with this folder. Remote answers and stored values
        // replace no file and leave the folder empty.
        if (!input.file.empty()) assets.Write(input.file, input.text);
        Session session({.framesPerSecond = FRAMES_PER_SECOND,
                         .seed = static_cast<std::uint64_t>(number),
                         .extraAssetFolders = {assets.Path()},
                         .log = [](auto...) {}});
        Furnish(session, input);
        // Counted before the tour, so that a launch that crashes is counted too and the next child
        // goes on with the next number. Launches count from 1: the new day falls on 3, 6, 9.
        const int launch = ++tally->played;
        if (launch % NEW_DAY_EVERY == 0) session.Clock().Advance(SECONDS_PER_DAY);
        if (TakeTour(session, {.playsToTheEnd = launch % FINISHED_EVERY == 0, .draws = launch % DRAWN_EVERY == 1})) {
            ++tally->inLevel;
        }
    }

    void TryTheRest() {
        // A reference into the shared tally, not a copy: if the child dies, the parent finds the
        // number it had reached.
        for (int& number = tally->next; number < GetParam().inputs; ++number) {
            const ProcessorTimeLimit limit(HANG);
            const Input input = InputNumber(number);
            const bool isRefused = IsRefused(input);
            if (isRefused) ++tally->refused;
            // The refusal is counted first, so the first four are played. Accepted inputs are
            // played until the launches are used up, and the rest still go through the reader.
            if (isRefused ? tally->refused <= REFUSALS_PLAYED : tally->played < Launches()) Play(input, number);
        }
    }

    SharedWithChildren<Tally> tally;
};

TEST_P(DamagedInputTest, IsRefusedWithAReasonOrPlayedWithoutHarm) {
    // The step of the loop skips the input that failed. Without it, the next child would start on
    // the same input and fail again.
    for (int faults = 0; faults < MOST_FAULTS_TOLD; ++faults, ++tally->next) {
        const std::string outcome = ChildProcess([this] { TryTheRest(); }).Outcome();
        if (outcome == ChildProcess::SUCCESS) break;
        ADD_FAILURE() << "input " << tally->next << ": " << (outcome == ChildProcess::KILLED ? "a hang" : outcome)
                      << "\n"
                      << InputNumber(tally->next).Describe();
    }

    fmt::print("{} inputs: {} refused, {} played, {} of them in a level\n", tally->next, tally->refused, tally->played,
               tally->inLevel);
    // Guards against a run that proves little because nearly everything was refused. For a data
    // asset with 120 launches, at least 60 must be played, and of 120 played at least 90 must get
    // into a level.
    EXPECT_GE(tally->played, Launches() / 2);
    EXPECT_GE(tally->inLevel, tally->played * GetParam().leastInLevel);
}

// GoogleTest builds the test names from these, so each source needs a name of its own made of
// letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(, DamagedInputTest, testing::ValuesIn(Sources()),
                         [](const auto& source) { return source.param.name; });

}  // namespace
}  // namespace tindrel
