#pragma once

#include "engine/core/event.h"
#include "foundation/configs.h"
#include "foundation/singleton.h"

namespace tindrel {

class AttributionComponent;

/// Prepares the process once a launch, in the first scene, and then outlasts every scene load so that all screens can
/// change scenes through it. It keeps its own node across scenes.
class GameManager final : public Singleton<GameManager> {
public:
    struct Parts {
        Ref<AttributionComponent> attribution;  ///< May be empty.
    };

    explicit GameManager(Parts parts) : _parts(std::move(parts)) {}

    /// Replaces the scene, then calls back. `isAutoCloseSplash` has no effect: whoever comes next lifts the cover.
    void LoadScene(Configs::SCENE_INDEX scene, bool isAutoCloseSplash, Callback callback = {});

    /// The frame rate for a display: its own rate, or a common one that divides it.
    static int NormalizeRefreshRate(int hertz);

private:
    void OnCreate() override;

    void SetUpDisplay();
    void SetUpStatistics();
    void OnConversionDataReady();
    Routine LoadSceneRoutine(Configs::SCENE_INDEX scene, Callback callback);

    Parts _parts;
};

}  // namespace tindrel
