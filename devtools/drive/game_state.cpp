/*
 * Gathers a snapshot of the running game into one JSON object and prints it as a single line.
 * General facts come from the scene, user data, time, belt and UI singletons, while the deck and
 * board are filled in only when a level is loaded. The two Describe overloads turn a board element
 * and a deck slot into JSON values, with null where there is no shooter.
 */
#include "drive/game_state.h"

#include <cmath>

#include <nlohmann/json.hpp>

#include "drive/level_play.h"
#include "engine/core/time.h"
#include "engine/scene/scenes.h"
#include "foundation/user_data.h"
#include "gameplay/belt/spline_movement_manager.h"
#include "gameplay/board/grid_controller.h"
#include "gameplay/board/grid_element.h"
#include "gameplay/board/queue_element.h"
#include "gameplay/flow/level_controller.h"
#include "gameplay/flow/loaded_level.h"
#include "gameplay/shooter/shooter_controller.h"
#include "screens/framework/ui_manager.h"

namespace tindrel {
namespace {

using Json = nlohmann::ordered_json;

/// Without the noise that a float gains as a double.
double Rounded(float value) {
    // 0.1f widens to about 0.1000000015; times 1000 and rounded it is 100, which prints as 0.1.
    constexpr double STEPS = 1000;
    return std::round(value * STEPS) / STEPS;
}

// The colour is null for a cell without shooter data, and "free" needs both a shooter and a path.
Json Describe(const GridElement& element) {
    const GridData& cell = element.gridData;
    return {{"row", cell.row},
            {"column", cell.column},
            {"kind", ToString(element.Kind())},
            {"color", cell.shooterData ? Json(ToString(cell.shooterData->color)) : Json()},
            {"free", element.Shooter() && element.HasPath()}};
}

// An empty slot gives null instead of being left out, so an entry's index in "deck" stays its slot
// number.
Json Describe(const QueueElement& slot) {
    const ShooterController* shooter = slot.Shooter();
    return shooter ? Json{{"color", ToString(shooter->Color())}, {"bullets", shooter->CountBullet()}} : Json();
}

}  // namespace

std::string DescribeGameState() {
    const LevelController* level = LoadedLevel();
    const Ref<SplineMovementManager> belt = SplineMovementManager::Instance();
    // The lists start as empty arrays so that they print as [] and not null when nothing is added.
    Json state{{"scene", Scenes::Get().ActiveName()},
               {"level", UserData::CurrentLevel()},
               {"playing", level && level->IsPlaying()},
               {"timeScale", Rounded(Time::Scale())},
               {"beltSpeed", belt ? Rounded(belt->GetSpeed()) : 0.0},
               {"popups", Json::array()},
               {"deck", Json::array()},
               {"board", Json::array()}};
    for (const auto& open : UIManager::Instance()->OpenPopups()) state["popups"].push_back(open.first);
    if (level) {
        for (const QueueElement* slot : level->GridController()->QueueElements)
            state["deck"].push_back(Describe(*slot));
        for (const GridElement* element : LevelPlay::BoardElements()) state["board"].push_back(Describe(*element));
    }
    // Called without an indent, dump writes no line breaks, and those within strings are escaped.
    return state.dump();
}

}  // namespace tindrel
