/*
 * Creates the sound manager on the given node, with the effect names and three audio sources, each
 * on a child node of its own; only the music source is given a clip and loops.
 */
#include "content/sound.h"

#include "engine/audio/audio_source.h"
#include "engine/scene/node.h"
#include "foundation/sfx_manager.h"

namespace tindrel {
namespace {

constexpr const char* EFFECTS[] = {
    "coin_earn",        "coin_frame",         "break_ice",      "shooter_landing", "lose_game",
    "no_space",         "tap_shooter_locked", "tap_shooter_ok", "shoot",           "high_shoot",
    "ui_button",        "shooter_done",       "use_booster",    "win_game",        "firework_whistle",
    "firework_explode", "zip_open",           "zip_close",      "break_create",
};
// Ties the table's length to the enum: 19 names require BREAK_CREATE to be 18. Two swapped names
// would still pass.
static_assert(std::size(EFFECTS) == static_cast<std::size_t>(Configs::SOUND_INDEX::BREAK_CREATE) + 1);

}  // namespace

SFXManager& BuildSound(Node& root) {
    return root.Add<SFXManager>(SFXManager::Parts{
        .listSound = {std::begin(EFFECTS), std::end(EFFECTS)},
        .soundAudio = root.AddChild("Effects").Add<AudioSource>(),
        .musicAudio = root.AddChild("Music").Add<AudioSource>("music", /*loop=*/true),
        .shooterAudio = root.AddChild("Shots").Add<AudioSource>(),
    });
}

}  // namespace tindrel
