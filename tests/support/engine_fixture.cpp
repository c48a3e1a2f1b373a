/*
 * Runs the engine without a window on a virtual clock, which moves by one frame's length before
 * each frame, so tests wait in frames and never in real time.
 */
#include "support/engine_fixture.h"

#include <cmath>

namespace tindrel {

void EngineFixture::Restart() {
    engine.reset();
    // Changes to assetFolders take effect here. The log is not cleared, so Logged also counts
    // lines from earlier engines.
    engine.emplace(Engine::Setup{.wallClock = clock,
                                 .store = store,
                                 .assetFolders = assetFolders,
                                 .log = [this](LogLevel, std::string_view line) { log.emplace_back(line); },
                                 .audio = &audio});
}

void EngineFixture::RunFrames(int count) {
    for (int i = 0; i < count; ++i) {
        clock.Advance(1.0 / framesPerSecond);
        engine->RunFrame(1.0 / framesPerSecond);
    }
}

void EngineFixture::RunFor(double seconds) {
    RunFrames(static_cast<int>(std::lround(seconds * framesPerSecond)));
}

void EngineFixture::Click(Vec2 point) {
    for (const auto kind : {PointerEvent::Kind::DOWN, PointerEvent::Kind::UP}) {
        Input::Get().Post({.kind = kind, .position = point});
        // A frame runs between press and release, so the engine meets them in separate frames.
        RunFrames();
    }
}

int EngineFixture::Logged(std::string_view text) const {
    return static_cast<int>(
        std::ranges::count_if(log, [text](const auto& line) { return line.find(text) != line.npos; }));
}

}  // namespace tindrel
