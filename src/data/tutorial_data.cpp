/*
 * Reads the scripted tutorials and validates them step by step. Both the path overload and
 * LoadTutorials pass through the JsonReader overload, so the same rules hold for any source.
 */
#include "data/tutorial_data.h"

#include <algorithm>

#include "data/data_file.h"
#include "data/level_file.h"

namespace tindrel {
namespace {

using STEP_TYPE = TutorialStep::STEP_TYPE;

constexpr size_t MAX_STEPS = 32;
constexpr int LAST_BOOSTER = static_cast<int>(Configs::BOOSTER_TYPE::SUPER);
// The bound is the most shooters that a level may have, so an index in range can still exceed
// those on a given board.
constexpr int LAST_SHOOTER = LevelFile::MAX_SHOOTERS - 1;

TutorialStep ReadStep(const JsonReader& entry) {
    entry.AllowOnly({"type", "item", "bonus", "text"});
    TutorialStep step{.Description = entry.Field("text").Text(), .stepType = entry.Field("type").Enum<STEP_TYPE>()};
    // These two steps point at no particular item, so they return with the default index and no
    // bonus, and "item" may be absent.
    if (step.stepType == STEP_TYPE::HOLDER || step.stepType == STEP_TYPE::NONE) return step;

    step.ItemIndex = entry.Field("item").Int(0, step.stepType == STEP_TYPE::BOOSTER ? LAST_BOOSTER : LAST_SHOOTER);
    if (const auto bonus = entry.OptionalField("bonus"))
        step.IndexBonus = bonus->Int(TutorialStep::NO_BONUS, LAST_SHOOTER);
    return step;
}

}  // namespace

std::span<const EnumName<STEP_TYPE>> EnumNames(STEP_TYPE) {
    using enum TutorialStep::STEP_TYPE;
    static constexpr EnumName<STEP_TYPE> NAMES[] = {
        {ITEM, "ITEM"}, {BOOSTER, "BOOSTER"}, {HOLDER, "HOLDER"}, {NONE, "NONE"}, {LINK, "LINK"},
    };
    return NAMES;
}

std::vector<TutorialData> ReadTutorials(const std::filesystem::path& file) {
    return ReadTutorials(JsonReader::Open(file));
}

std::vector<TutorialData> ReadTutorials(const JsonReader& root) {
    std::vector<TutorialData> tutorials;
    for (const JsonReader& entry : root.Field("tutorials").Items()) {
        entry.AllowOnly({"index", "steps"});
        TutorialData tutorial{.LevelIndex = entry.Field("index").Int(0)};
        // A level finds its tutorial by this index, so a duplicate would make the choice
        // ambiguous.
        if (std::ranges::count(tutorials, tutorial.LevelIndex, &TutorialData::LevelIndex) > 0) {
            entry.Fail("repeats the index of an earlier tutorial");
        }
        for (const JsonReader& step : entry.Field("steps").Items(0, MAX_STEPS))
            tutorial.Steps.push_back(ReadStep(step));
        tutorials.push_back(std::move(tutorial));
    }
    return tutorials;
}

std::vector<TutorialData> LoadTutorials() {
    // The lambda picks the overload, since the bare name of an overloaded function cannot be
    // deduced as an argument. No result becomes an empty list.
    return ReadDataFile("data/tutorials.json", [](const JsonReader& root) { return ReadTutorials(root); })
        .value_or(std::vector<TutorialData>{});
}

}  // namespace tindrel
