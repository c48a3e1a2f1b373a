/*
 * Runs the editor's window and carries changes from the widgets to the document. The widgets work
 * on a copy of the current design, and Apply hands it on only if it differs. The view is laid out
 * before the panel, so the panel's copy already holds what was done on the board. Once the mouse
 * and the widgets are at rest, the undo step is closed and a changed design is judged. During a
 * try the editing widgets are off, and the pointer goes to the view.
 */
#include "editor/editor.h"

#include <SDL.h>
#include <fmt/format.h>

#include "foundation/number_text.h"

namespace tindrel {
namespace {

constexpr glm::ivec2 WINDOW_SIZE{1280, 860};
constexpr glm::ivec2 SMALLEST_SIZE{1200, 600};

/// Width over height, of a common phone.
constexpr float VIEW_ASPECT = 0.5f;
constexpr float COLUMN_WIDTH = 402;
constexpr float VERDICT_HEIGHT = 88;
constexpr float TRY_WIDTH = 76;
constexpr int MAX_SPEED = 3;
constexpr Rgba TRY_GREEN = Hex(0x35A82E);

/// A level without a number is tried as this one, where every booster is unlocked.
constexpr int UNNUMBERED_LEVEL = 200;

// Both windows fill fixed parts of the screen, so neither may move or come before the other when
// clicked.
constexpr ImGuiWindowFlags FIXED = ImGuiWindowFlags_NoDecoration | ImGuiWindowFlags_NoMove |
                                   ImGuiWindowFlags_NoBringToFrontOnFocus | ImGuiWindowFlags_NoScrollWithMouse;

/// 20 for "Level20_easy".
int LevelNumber(std::string_view name) {
    constexpr std::string_view PREFIX = "Level";
    if (!name.starts_with(PREFIX)) return UNNUMBERED_LEVEL;
    name.remove_prefix(PREFIX.size());
    // Without an underscore, find gives npos and substr takes all that is left. Text that is no
    // number counts as unnumbered, and numbers below START_LEVEL are raised to it.
    return std::max(ParseNumber<int>(name.substr(0, name.find('_'))).value_or(UNNUMBERED_LEVEL), Configs::START_LEVEL);
}

/// In window points.
float ViewWidth() {
    return Display::Size().x / ImGui::GetIO().DisplayFramebufferScale.x;
}

/// A press that begins on the view is the game's until it ends.
void ForwardPointer() {
    using enum PointerEvent::Kind;
    ImGui::SetCursorPos({0, 0});
    // The button covers the whole view. ImGui keeps it active while the mouse is held, so moves
    // and the release arrive even after the pointer has left the view.
    ImGui::InvisibleButton("game", ImGui::GetWindowSize());
    if (!ImGui::IsMousePosValid()) return;

    // ImGui measures points from the top, the game pixels from the bottom: at scale 1 and a height
    // of 860, a pointer 100 below the top is posted at 760.
    const Vec2 pixel = FromIm(ImGui::GetMousePos()) * FromIm(ImGui::GetIO().DisplayFramebufferScale);
    const auto post = [pixel](PointerEvent::Kind kind) {
        Input::Get().Post({.kind = kind, .position = {pixel.x, Display::Size().y - pixel.y}});
    };
    // In the frame of the press the button is activated and active at once, so this test comes
    // before the one for a move.
    if (ImGui::IsItemActivated()) {
        post(DOWN);
    } else if (ImGui::IsItemDeactivated()) {
        post(UP);
    } else if (ImGui::IsItemActive()) {
        post(MOVE);
    }
}

}  // namespace

// The members are built in the order of their declaration. The document comes first, so bad data
// throws before a window opens, and ViewSize needs the finished window.
Editor::Editor(const Options& options)
    : _document(options.assets),
      _window({.title = "Tindrel level editor", .size = WINDOW_SIZE}),
      _gui(_window.Handle()),
      _view(ViewSize(), options.audio) {
    SDL_SetWindowMinimumSize(_window.Handle(), SMALLEST_SIZE.x, SMALLEST_SIZE.y);
    _window.SetIcon("ui/app_icon");
    if (!options.level.empty()) _fileBar.Open(options.level);
    _view.Show(_document.Current());
}

void Editor::Run(const std::function<bool()>& until) {
    _window.Run({.runFrame =
                     [this](double realSeconds) {
                         _view.RunFrame(realSeconds, ViewSize());
                         // Set after the view's frame, so that it holds whatever that frame wished
                         // for.
                         Display::Get().wishes.textInput = true;
                     },
                 .setFocus = [](bool) {},
                 .filterEvent = [this](const SDL_Event& event) { return TakeEvent(event); },
                 .drawOver =
                     [&] {
                         _gui.Draw([this] { LayOut(); });
                         if (until && until()) _window.Close();
                     }});
}

glm::ivec2 Editor::ViewSize() const {
    const int height = _window.Facts().size.y;
    // A height of 860 gives a width of 430. The width is at least 1, however low the window is.
    return {std::max(static_cast<int>(static_cast<float>(height) * VIEW_ASPECT), 1), height};
}

bool Editor::TakeEvent(const SDL_Event& event) {
    _gui.Post(event);
    // Closing waits for an answer if there is unsaved work; the question appears in a later
    // LayOut.
    if (event.type == SDL_QUIT) _fileBar.AfterUnsavedWork([this] { _window.Close(); });
    return true;
}

void Editor::LayOut() {
    LayOutView();
    LayOutPanel();
    if (_view.IsTrying()) return;

    if (!_overlay.IsPullingMarker()) _view.Show(_document.Current());
    // While a button or widget is held the step stays open, so a whole drag is undone at once, and
    // the judging waits too.
    if (ImGui::IsAnyMouseDown() || ImGui::IsAnyItemActive()) return;
    _document.EndStep();
    // `_judged` is empty at first, so the first design is judged as well. Later only a changed one
    // is, not one per frame.
    if (_judged != _document.Current()) {
        _judged = _document.Current();
        _verdict = Verdict::Of(*_judged, Verdict::Effort::QUICK);
    }
}

void Editor::LayOutView() {
    ImGui::SetNextWindowPos({0, 0});
    ImGui::SetNextWindowSize({ViewWidth(), ImGui::GetIO().DisplaySize.y});
    ImGui::PushStyleVar(ImGuiStyleVar_WindowPadding, {0, 0});
    ImGui::Begin("view", nullptr, FIXED | ImGuiWindowFlags_NoBackground);
    // ImGui reads the padding in Begin, so it can be restored at once, and what lies inside the
    // window keeps the normal style.
    ImGui::PopStyleVar();
    if (_view.IsTrying()) {
        ForwardPointer();
    } else {
        Design design = _document.Current();
        _overlay.LayOut(_desk, _verdict, design);
        Apply(design);
    }
    ImGui::End();
}

void Editor::LayOutPanel() {
    ImGui::SetNextWindowPos({ViewWidth(), 0});
    ImGui::SetNextWindowSize(Im(FromIm(ImGui::GetIO().DisplaySize) - Vec2(ViewWidth(), 0)));
    ImGui::Begin("panel", nullptr, FIXED);
    if (_view.IsTrying()) {
        ImGui::AlignTextToFramePadding();
        ImGui::TextDisabled("This is the real game. Nothing that happens in it is kept.");
    } else {
        _fileBar.LayOut();
    }
    LayOutTryBar();
    ImGui::Separator();

    // A negative height leaves that much free at the bottom, here for the verdict.
    ImGui::BeginChild("sections", {0, -VERDICT_HEIGHT}, false, ImGuiWindowFlags_HorizontalScrollbar);
    ImGui::BeginDisabled(_view.IsTrying());
    LayOutSections();
    ImGui::EndDisabled();
    ImGui::EndChild();

    ImGui::Separator();
    VerdictSection(_desk, _verdict);
    // Laid out outside the disabled part, so that it can be answered during a try.
    _fileBar.LayOutQuestion();
    ImGui::End();
}

void Editor::LayOutTryBar() {
    ImGui::SameLine(COLUMN_WIDTH + TRY_WIDTH);
    // The `false` ignores key repeat; otherwise a held F5 would start and stop the try over and
    // over.
    const bool isKeyPressed = ImGui::IsKeyPressed(SDL_SCANCODE_F5, false) && !_fileBar.IsAsking();
    if (_gui.Button(_view.IsTrying() ? "Stop" : "Try", TRY_WIDTH, TRY_GREEN) || isKeyPressed) {
        _view.IsTrying() ? _view.Show(_document.Current()) : Try();
    }
    ImGui::SameLine(0, TRY_WIDTH / 3);
    if (int speed = _view.Speed(); _gui.Numbers("Speed", speed, 0, MAX_SPEED)) _view.SetSpeed(speed);
}

void Editor::LayOutSections() {
    const float gap = ImGui::GetStyle().WindowPadding.x;
    // One copy passes through the sections in turn, so each sees what those before it changed, and
    // Apply gets the sum.
    Design design = _document.Current();
    ImGui::BeginChild("board", {COLUMN_WIDTH, 0});
    BrushSection(_gui, _desk.brush);
    BoardSection(_gui, _desk, design);
    CellSection(_gui, _desk.brush, design);
    ImGui::EndChild();

    ImGui::SameLine(0, gap);
    ImGui::BeginChild("level", {COLUMN_WIDTH - gap / 2, 0});
    LevelSection(_gui, _document, design);
    BeltSection(_gui, _desk, _document, design);
    GroupsSection(_gui, design);
    ImGui::EndChild();
    Apply(design);
}

void Editor::Apply(const Design& design) {
    // Runs in frames without a change too. Returning here keeps the notice on show until something
    // does change.
    if (design == _document.Current()) return;
    _document.Apply(design);
    _desk.notice = {};
}

void Editor::Try() {
    Design design = _document.Current();
    const Verdict verdict = Verdict::Of(design, Verdict::Effort::FULL);
    if (!verdict.problem.empty()) {
        _desk.notice = Desk::Notice::Failure(fmt::format("Not tried: {}.", verdict.problem));
        return;
    }
    // The winning order goes into the copy alone, so a try does not mark the document as modified.
    design.level.solution = verdict.solution;
    _desk.notice = {};
    _view.Try(design, LevelNumber(_document.Name()));
}

}  // namespace tindrel
