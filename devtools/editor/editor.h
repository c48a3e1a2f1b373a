#pragma once

#include <filesystem>
#include <functional>

#include "editor/file_bar.h"
#include "editor/live_view.h"
#include "editor/view_overlay.h"
#include "engine/host/window.h"

namespace tindrel {

/// The level editor's window: the live view on the left, and the panel beside it. docs/making-a-level.md is its manual.
class Editor {
public:
    struct Options {
        std::filesystem::path assets;  ///< The folder that holds levels/ and data/.
        std::string level;             ///< To open at the start; empty for a blank one.
        AudioDevice* audio = nullptr;
    };

    /// Throws a `DataError`, or std::runtime_error when no window can be opened.
    explicit Editor(const Options& options);

    /// Until the window is closed, or the condition holds after a frame.
    void Run(const std::function<bool()>& until = {});

    const tindrel::Document& Document() const { return _document; }
    const tindrel::Gui& Gui() const { return _gui; }

private:
    /// In pixels.
    glm::ivec2 ViewSize() const;
    bool TakeEvent(const SDL_Event& event);

    void LayOut();
    void LayOutView();
    void LayOutPanel();
    void LayOutTryBar();
    void LayOutSections();
    void Apply(const Design& design);
    void Try();

    tindrel::Document _document;
    Window _window;
    tindrel::Gui _gui;
    LiveView _view;
    Desk _desk;
    FileBar _fileBar{_gui, _document, _desk};
    ViewOverlay _overlay;
    std::optional<Design> _judged;
    Verdict _verdict;
};

}  // namespace tindrel
