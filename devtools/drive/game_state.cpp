#include "drive/game_state.h"

#include <cmath>

#include <nlohmann/json.hpp>

#include "drive/level_play.h"
#include "engine/core/time.h"
#include "engine/scene/scenes.h"
#include "foundation/user_data.h"
#include "gameplay/belt/spline_movement_manager.h"
#include "gameplay/board/block_shooter.h"
#include "gameplay/board/chain_shooter.h"
#include "gameplay/board/grid_controller.h"
#include "gameplay/board/hidden_shooter.h"
#include "gameplay/board/ice_shooter.h"
#include "gameplay/board/queue_element.h"
#include "gameplay/board/rainbow_shooter.h"
#include "gameplay/board/tunel.h"
#include "gameplay/board/wall_element.h"
#include "gameplay/board/zip_shooter.h"
#include "gameplay/flow/level_controller.h"
#include "gameplay/flow/loaded_level.h"
#include "gameplay/shooter/shooter_controller.h"
#include "screens/framework/ui_manager.h"

namespace tindrel {
namespace {

using Json = nlohmann::ordered_json;

/// Without the noise that a float gains as a double.
double Rounded(float value) {
    constexpr double STEPS = 1000;
    return std::round(value * STEPS) / STEPS;
}

ElementKind KindOf(const GridElement& element) {
    const Node& node = element.Self();
    if (node.Get<WallElement>()) return ElementKind::WALL;
    if (node.Get<Tunel>()) return ElementKind::TUNNEL;
    if (node.Get<HiddenShooter>()) return ElementKind::HIDDEN;
    if (node.Get<IceShooter>()) return ElementKind::ICE;
    if (node.Get<BlockShooter>()) return ElementKind::BOX;
    if (node.Get<ChainShooter>()) return ElementKind::CHAIN;
    if (node.Get<ZipShooter>()) return ElementKind::ZIP;
    if (node.Get<RainbowShooter>()) return ElementKind::RAINBOW;
    return ElementKind::NORMAL;
}

Json Describe(const GridElement& element) {
    const GridData& cell = element.gridData;
    return {{"row", cell.row},
            {"column", cell.column},
            {"kind", ToString(KindOf(element))},
            {"color", cell.shooterData ? Json(ToString(cell.shooterData->color)) : Json()},
            {"free", element.Shooter() && element.HasPath()}};
}

Json Describe(const QueueElement& slot) {
    const ShooterController* shooter = slot.Shooter();
    return shooter ? Json{{"color", ToString(shooter->Color())}, {"bullets", shooter->CountBullet()}} : Json();
}

}  // namespace

std::string DescribeGameState() {
    const LevelController* level = LoadedLevel();
    const Ref<SplineMovementManager> belt = SplineMovementManager::Instance();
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
    return state.dump();
}

}  // namespace tindrel
