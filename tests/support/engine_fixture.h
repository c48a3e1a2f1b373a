#pragma once

#include <optional>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/engine.h"
#include "support/recording_audio_device.h"

namespace tindrel {

/// A running engine with an empty scene, a virtual clock and no window.
class EngineFixture : public testing::Test {
protected:
    EngineFixture() { Restart(); }

    /// Takes the engine down and starts another on the same store and clock.
    void Restart();

    /// The wall clock follows the frames.
    void RunFrames(int count = 1);
    void RunFor(double seconds);

    /// Presses the mouse for one frame and releases it in the next. Pixels from the bottom left.
    void Click(Vec2 point);

    static Node& NewNode(std::string name = {}) { return World::Get().SceneRoot().AddChild(std::move(name)); }

    /// How many lines of the log hold that text.
    int Logged(std::string_view text) const;

    int framesPerSecond = 60;
    std::vector<std::filesystem::path> assetFolders{Assets::PackagedFolder()};  ///< For the next restart.
    VirtualClock clock;
    Store store;
    RecordingAudioDevice audio;
    std::vector<std::string> log;
    std::optional<Engine> engine;
};

}  // namespace tindrel
