#pragma once

#include <functional>
#include <string>
#include <vector>

#include "editor/desk.h"

namespace tindrel {

/// New, open, save, undo and redo, with their keys. It asks before unsaved work or another level's file is lost.
class FileBar {
public:
    FileBar(Gui& gui, Document& document, Desk& desk);

    void LayOut();

    /// The question that is open, if there is one. It is laid out apart, since it also works during a try.
    void LayOutQuestion();
    bool IsAsking() const { return _question.action != nullptr; }

    /// Does it at once, or when the designer has agreed to lose the changes.
    void AfterUnsavedWork(std::function<void()> action);

    /// A level that cannot be opened makes a notice.
    void Open(const std::string& name);

private:
    struct Question {
        std::string text;
        std::string yes;
        std::function<void()> action;
    };

    void LayOutLevelList();
    void AskToSave();
    void Save();
    void ShowDocument();

    Gui& _gui;
    Document& _document;
    Desk& _desk;
    std::string _typedName;
    std::string _filter;
    std::vector<std::string> _levelNames;
    Question _question;
};

}  // namespace tindrel
