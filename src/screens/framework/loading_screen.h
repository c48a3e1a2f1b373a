#pragma once

#include <vector>

#include "engine/scene/component.h"

namespace tindrel {

class AlphaGroup;
class Image;
class Label;
class Rect;

/// Covers the first scene while the services start. Its bar always takes the same time and never waits for the
/// network; then it opens the home screen, or a level for a new player. It must outlast the scene that it leaves.
class LoadingScreen final : public Component {
public:
    struct Parts {
        Ref<AlphaGroup> canvasGroup;  ///< All of the screen.
        Ref<Label> progressText;
        Ref<Image> progressBar;
        std::vector<Ref<Rect>> loadingIcons;
    };

    explicit LoadingScreen(Parts parts) : _parts(std::move(parts)) {}

    /// Until the chosen scene has loaded.
    bool IsLoading = false;

    void ForceDoneLoad();

    /// Calls back at once, fades out, and then starts the music.
    void DisableLoading(const Callback& callback);

private:
    void OnEnable() override { IsLoading = true; }
    void OnStart() override;
    void OnDisable() override;

    void ShowProgress(float progress);

    Parts _parts;
};

}  // namespace tindrel
