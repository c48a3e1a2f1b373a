/*
 * Places a numbered plate for the current level and each of the four after it on the home page's
 * road. For every stop the level's file is read for its difficulty, which chooses the plate and
 * the marks on it. The numbers are left blank: the caller gets the labels and has to fill them in.
 */
#include "content/home/level_path.h"

#include <array>

#include "content/home/scenery.h"
#include "content/kit/ornaments.h"
#include "data/data_error.h"
#include "data/level_file.h"
#include "engine/core/assets.h"
#include "foundation/user_data.h"
#include "foundation/utils.h"

namespace tindrel {

using namespace Kit;
using Configs::TYPE_LEVEL;

namespace {

// `x` and `depth` are handed to `OnMeadow`, and the scale shrinks with depth to give the sense of
// distance.
struct Stop {
    float x;
    float depth;
    float scale;
};

/// On the bends of the road's picture.
constexpr std::array<Stop, 5> STOPS{
    {{5, 0.48f, 1.2f}, {-175, 0.655f, 0.82f}, {135, 0.775f, 0.68f}, {-80, 0.885f, 0.55f}, {70, 0.965f, 0.43f}}};

/// A level whose file cannot be read gets no mark. That is reported when it is played.
TYPE_LEVEL DifficultyOf(int level) {
    const std::string name = "levels/Level" + Utils::GetMapId(level) + ".json";
    if (!Assets::Has(name)) return TYPE_LEVEL::NORMAL;
    try {
        return ParseLevelFile(Assets::Read(name).value_or(""), name).difficulty;
    } catch (const DataError&) {
        // Only a `DataError` counts as an unreadable level. Any other exception goes on to the
        // caller.
        return TYPE_LEVEL::NORMAL;
    }
}

// Difficulty comes before position: a hard level keeps its red plate even when it is the current
// one, and green is for a current level of normal difficulty.
Picture PlateOf(TYPE_LEVEL difficulty, bool isCurrent) {
    if (difficulty == TYPE_LEVEL::SUPPER_HARD) return "ui/node_purple";
    if (difficulty == TYPE_LEVEL::HARD) return "ui/node_red";
    return isCurrent ? "ui/node_green" : "ui/node_blue";
}

void MarkAsHard(Node& plate, TYPE_LEVEL difficulty, bool isCurrent) {
    const bool isSuper = difficulty == TYPE_LEVEL::SUPPER_HARD;
    KeepSwaying(AddImage(plate, At(92, 92, 112, 112), isSuper ? "ui/skull" : "ui/flame").Self(), 8, 1.8f);
    // Later stops get the picture alone. The tag with the words is for the current level.
    if (!isCurrent) return;
    Node& tag = AddImage(plate, At(0, -106, isSuper ? 236 : 150, 56), "ui/pill", NAVY).Self();
    AddLabel(tag, Whole(), isSuper ? "Super hard" : "Hard", Plain(38, WHITE));
}

Label& AddStop(Node& meadow, const Stop& stop, TYPE_LEVEL difficulty, bool isCurrent) {
    Node& spot = AddRect(meadow, OnMeadow(stop.x, stop.depth)).SetLocalScale(stop.scale);
    // The shadow and the rays hang from `spot`, not from the plate. When the plate bobs it carries
    // its number and marks along, while the shadow stays on the ground.
    AddImage(spot, At(0, -100, 300, 112), "ui/shadow", WHITE.WithAlpha(0.7f));
    if (isCurrent) AddRays(spot, At(0, 0, 480, 480), WHITE);

    Node& plate = AddImage(spot, {}, PlateOf(difficulty, isCurrent)).Self();
    Label& number = AddLabel(plate, At(0, 8, 170, 0), "", Outlined(112));
    if (difficulty != TYPE_LEVEL::NORMAL) MarkAsHard(plate, difficulty, isCurrent);
    if (isCurrent) {
        KeepBobbing(plate, {0, 6}, 2.2f);
        AddTwinkles(spot, At(0, 0, 320, 280), 2);
    }
    return number;
}

}  // namespace

std::vector<Ref<Label>> AddLevelPath(Node& meadow) {
    std::vector<Ref<Label>> labels(STOPS.size());
    // Goes from the farthest stop to the nearest, so that nearer plates lie over those behind
    // them. The vector has its full size from the start and is filled by index, which keeps the
    // nearest label first. `ahead` is signed because the loop ends at -1.
    for (int ahead = static_cast<int>(STOPS.size()) - 1; ahead >= 0; --ahead) {
        // Adding saturates instead of overflowing, so near the largest int several stops would
        // show the same level.
        const TYPE_LEVEL difficulty = DifficultyOf(Utils::SaturatingAdd(UserData::CurrentLevel(), ahead));
        labels[ahead] = AddStop(meadow, STOPS[ahead], difficulty, ahead == 0);
    }
    return labels;
}

}  // namespace tindrel
