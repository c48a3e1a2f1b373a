#pragma once

#include "engine/engine.h"
#include "platform/platform.h"

namespace tindrel {

/// One launch of the game, with or without a window. Its first frame brings in the LOAD scene. Destroying it is
/// quitting: everything is taken down and saved, and nothing is left that a later launch could notice.
class App {
public:
    /// The player's store in a data folder, which is created if need be, for the player's eyes only. Throws when it
    /// cannot be.
    static std::filesystem::path StoreFileIn(const std::filesystem::path& dataFolder);

    /// What the first two refer to must outlive the app. `dev` adds the developers' tools to the game.
    App(const Engine::Setup& setup, const Platform::Parts& services, bool dev);

    /// `realSeconds` have passed since the frame before.
    void RunFrame(double realSeconds);

    void SetFocus(bool hasFocus) { _engine.SetFocus(hasFocus); }

private:
    Platform _platform;
    Engine _engine;
};

}  // namespace tindrel
