/*
 * Turns the file buttons and their keys into calls on the document, and reports the outcome as a
 * notice on the desk. Whatever would lose work is not done at once but kept as the action of a
 * question. IsAsking holds while that action is set, LayOutQuestion shows it in each frame, and
 * the answer clears it. After the document is replaced, ShowDocument resets what belonged to the
 * former level.
 */
#include "editor/file_bar.h"

#include <utility>

#include <SDL_scancode.h>
#include <fmt/format.h>
#include <imgui_stdlib.h>

namespace tindrel {
namespace {

constexpr char NEW_NAME[] = "Untitled";
constexpr char LEVEL_LIST[] = "levels";
constexpr char QUESTION[] = "question";
constexpr float NAME_WIDTH = 150;
constexpr Vec2 LIST_SIZE{220, 460};
constexpr Rgba SAVE_BLUE = Hex(0x2C7BE5);
constexpr Rgba LOSS_RED = Hex(0xC9383C);

bool IsShortcut(SDL_Scancode key) {
    const ImGuiIO& io = ImGui::GetIO();
    // While a text field is active the keys are left to it, so Ctrl+Z there does not undo a change
    // to the level.
    return io.KeyCtrl && !ImGui::IsAnyItemActive() && ImGui::IsKeyPressed(key);
}

}  // namespace

// ShowDocument uses the document and the desk at once, so both must be built before the bar.
FileBar::FileBar(Gui& gui, Document& document, Desk& desk) : _gui(gui), _document(document), _desk(desk) {
    ShowDocument();
}

void FileBar::LayOut() {
    const auto offer = [this](const char* label, bool isPossible, SDL_Scancode key, std::optional<Rgba> color = {}) {
        ImGui::BeginDisabled(!isPossible);
        const bool isClicked = _gui.Button(label, 0, color);
        ImGui::EndDisabled();
        ImGui::SameLine();
        // A disabled button cannot be clicked, but its key still could be pressed, so the key
        // needs its own test. Keys also rest while a question is open.
        return isClicked || (isPossible && !IsAsking() && IsShortcut(key));
    };

    if (offer("New", true, SDL_SCANCODE_N)) {
        AfterUnsavedWork([this] {
            _document.New();
            ShowDocument();
        });
    }
    if (offer("Open", true, SDL_SCANCODE_O)) {
        // The folder is read when the list opens, not in each frame that shows it.
        _levelNames = _document.LevelNames();
        ImGui::OpenPopup(LEVEL_LIST);
    }
    ImGui::SetNextItemWidth(NAME_WIDTH);
    if (ImGui::InputText("##name", &_typedName,
                         ImGuiInputTextFlags_EnterReturnsTrue | ImGuiInputTextFlags_AutoSelectAll)) {
        AskToSave();
    }
    _gui.Name("Name");
    ImGui::SameLine();
    if (offer("Save", true, SDL_SCANCODE_S, _document.IsModified() ? std::optional(SAVE_BLUE) : std::nullopt))
        AskToSave();
    if (offer("Undo", _document.CanUndo(), SDL_SCANCODE_Z)) _document.Undo();
    if (offer("Redo", _document.CanRedo(), SDL_SCANCODE_Y)) _document.Redo();
    LayOutLevelList();
}

void FileBar::LayOutLevelList() {
    if (!ImGui::BeginPopup(LEVEL_LIST)) return;
    if (ImGui::IsWindowAppearing()) {
        _filter.clear();
        ImGui::SetKeyboardFocusHere();
    }
    ImGui::SetNextItemWidth(LIST_SIZE.x);
    bool takesFirst = ImGui::InputTextWithHint("##filter", "Find", &_filter, ImGuiInputTextFlags_EnterReturnsTrue);

    ImGui::BeginChild("names", Im(LIST_SIZE));
    for (const std::string& name : _levelNames) {
        if (name.find(_filter) == std::string::npos) continue;
        const bool isOpen = name == _document.Name();
        // Enter in the filter picks the first name that passes it: exchange hands out the `true`
        // once, and the names after it get `false`.
        const bool isPicked = ImGui::Selectable(name.c_str(), isOpen) || std::exchange(takesFirst, false);
        if (isOpen && ImGui::IsWindowAppearing()) ImGui::SetScrollHereY();
        if (!isPicked) continue;
        // The name is copied into the action, which may run many frames later, when `_levelNames`
        // can hold another list.
        AfterUnsavedWork([this, name] { Open(name); });
        ImGui::CloseCurrentPopup();
    }
    ImGui::EndChild();
    ImGui::EndPopup();
}

void FileBar::LayOutQuestion() {
    if (!IsAsking()) return;
    // Opened again whenever it is not open, so the question stays until it is answered.
    if (!ImGui::IsPopupOpen(QUESTION)) ImGui::OpenPopup(QUESTION);
    ImGui::SetNextWindowPos(ImGui::GetMainViewport()->GetCenter(), ImGuiCond_Always, {0.5f, 0.5f});
    if (!ImGui::BeginPopupModal(QUESTION, nullptr, ImGuiWindowFlags_AlwaysAutoResize | ImGuiWindowFlags_NoTitleBar))
        return;

    ImGui::TextUnformatted(_question.text.c_str());
    const bool isAgreed = _gui.Button(_question.yes.c_str(), 0, LOSS_RED);
    ImGui::SameLine();
    if (_gui.Button("Cancel") || isAgreed || ImGui::IsKeyPressed(SDL_SCANCODE_ESCAPE)) {
        // The question is emptied before its action runs, so one that the action asks would not be
        // wiped. The local copy keeps the action alive meanwhile.
        const Question answered = std::exchange(_question, {});
        if (isAgreed) answered.action();
        ImGui::CloseCurrentPopup();
    }
    ImGui::EndPopup();
}

void FileBar::AfterUnsavedWork(std::function<void()> action) {
    if (_document.IsModified()) {
        _question = {"This level has changes that are not saved.", "Discard them", std::move(action)};
    } else {
        action();
    }
}

void FileBar::Open(const std::string& name) {
    try {
        // The document throws before it changes, so after a failure the typed name and the
        // selection still suit the level that is open.
        _document.Open(name);
        ShowDocument();
    } catch (const DataError& error) {
        _desk.notice = Desk::Notice::Failure(fmt::format("Not opened. {}.", error.what()));
    }
}

void FileBar::AskToSave() {
    // Writing over the level's own file needs no question. A name that is not allowed does not
    // count as existing, so it goes on to Save, which reports it.
    if (_typedName != _document.Name() && _document.Exists(_typedName)) {
        _question = {fmt::format("There already is a level called {}.", _typedName), "Replace it", [this] { Save(); }};
    } else {
        Save();
    }
}

void FileBar::Save() {
    try {
        _document.Save(_typedName);
        _desk.notice = {fmt::format("Saved {}.", _typedName)};
    } catch (const DataError& error) {
        _desk.notice = Desk::Notice::Failure(fmt::format("Not saved. {}.", error.what()));
    }
}

void FileBar::ShowDocument() {
    // The document's own name stays empty here, so saving over an existing "Untitled" still asks.
    _typedName = _document.Name().empty() ? NEW_NAME : _document.Name();
    // These cells belong to the board that was just replaced.
    _desk.brush.selected = _desk.brush.firstEnd = std::nullopt;
    _desk.notice = {};
}

}  // namespace tindrel
