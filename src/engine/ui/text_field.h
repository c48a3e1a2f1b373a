#pragma once

#include <string>
#include <string_view>

#include "engine/ui/control.h"

namespace tindrel {

class Label;

/// One line of typed text. A click gives it the keyboard; Enter or a press elsewhere takes it away.
class TextField final : public Control {
public:
    /// `hint` shows while the field is empty and without the keyboard; it may be null.
    TextField(Label& label, Node* hint);

    const std::string& Text() const { return _text; }
    void SetText(std::string text);

    /// Called by `Ui`.
    void SetFocused(bool focused);
    void Type(std::string_view typed);

    void OnPointerClick() override;

private:
    void Show();

    Ref<Label> _label;
    Ref<Node> _hint;
    std::string _text;
    bool _focused = false;
};

}  // namespace tindrel
