#include "gameplay/flow/loaded_level.h"

#include "foundation/sfx_manager.h"
#include "gameplay/flow/game_controller.h"
#include "gameplay/flow/level_controller.h"

namespace tindrel {
namespace {

constexpr float SHOT_VOLUME = 0.2f;

}  // namespace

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

void Feedback::PlaySound(Configs::SOUND_INDEX sound) {
    if (const auto sfx = SFXManager::Instance()) sfx->PlaySound(sound);
}

void Feedback::PlaySoundOnce(Configs::SOUND_INDEX sound, float volume) {
    if (const auto sfx = SFXManager::Instance()) sfx->PlaySoundOnce(sound, volume);
}

void Feedback::PlayShot() {
    if (const auto sfx = SFXManager::Instance()) sfx->PlayShooterSound(SHOT_VOLUME);
}

void Feedback::Vibrate(VibrationType type) {
    if (const auto sfx = SFXManager::Instance()) sfx->Vibrate(type);
}

}  // namespace tindrel
