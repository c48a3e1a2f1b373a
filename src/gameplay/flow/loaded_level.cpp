#include "gameplay/flow/loaded_level.h"

#include "gameplay/flow/game_controller.h"
#include "gameplay/flow/level_controller.h"

namespace tindrel {

LevelController* LoadedLevel() {
    const Ref<GameController> game = GameController::Instance();
    return game ? game->CurrentLevel() : nullptr;
}

GridController* LoadedGrid() {
    const LevelController* level = LoadedLevel();
    return level ? level->GridController() : nullptr;
}

std::string InLevelDetail() {
    // A level can be won, and so unloaded, beneath a popup that does not pause it.
    constexpr int FINISHED = 100;
    const LevelController* level = LoadedLevel();
    return "in_level_" + std::to_string(level ? level->Progression() : FINISHED);
}

}  // namespace tindrel
