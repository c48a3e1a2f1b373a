#pragma once

#include "engine/core/temporary_folder.h"
#include "foundation/screen_overlay.h"
#include "scripted/scripted_platform.h"
#include "support/engine_fixture.h"

namespace tindrel {

/// Notes the toasts, and holds the cover half faded in until the test lets it finish.
class OverlayProbe final : public Component, public ScreenOverlay {
public:
    void ShowToast(std::string_view message) override { toasts.emplace_back(message); }
    void ShowSplash(bool isAutoClose, Callback callback) override;
    void HideSplash(bool /*isFade*/, Callback /*callback*/) override { isCovered = false; }

    std::vector<std::string> toasts;
    bool isCovered = false;
    Callback finishCover;
};

/// The game's services and nothing else, on the scripted platform.
class ServicesFixture : public EngineFixture {
protected:
    /// Long enough for the services to get from their start to the first loaded ads.
    static constexpr int START_UP_FRAMES = 12;

    ServicesFixture();
    ~ServicesFixture() override { engine.reset(); }

    /// A new run on the same store, in which the services have been created but have not started.
    void Boot();
    void Launch();

    /// Frames with the platform's pump.
    void Step(int frames = 1);
    void Wait(double seconds) { Step(static_cast<int>(std::lround(seconds * framesPerSecond))); }

    /// Clicks the visible button of that name.
    void Press(std::string_view name);

    std::vector<std::string> Names(Record::Kind kind) const;
    int Count(Record::Kind kind, std::string_view name) const;
    AnalyticsParams LastEvent(std::string_view name) const;

    TemporaryFolder assets;  ///< Its files hide the packaged ones.
    ScriptedPlatform scripted;
    std::optional<Platform> platform;
    Ref<OverlayProbe> overlay;
};

inline void PrintTo(const AnalyticsParam& param, std::ostream* out) {
    *out << param.name << '=' << testing::PrintToString(param.value);
}

}  // namespace tindrel
