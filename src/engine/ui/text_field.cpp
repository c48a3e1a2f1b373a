/*
 * Edits UTF-8 text byte by byte and mirrors it into a label, with a bar at its end while the field
 * has the keyboard. Changes of text and focus reach the screen through Show.
 */
#include "engine/ui/text_field.h"

#include "engine/core/input.h"
#include "engine/ui/label.h"
#include "engine/ui/ui.h"

namespace tindrel {
namespace {

// Continuation bytes have the bits 10xxxxxx. For "é", which is C3 A9, backspace first drops A9 by
// this test and then the lead byte C3.
bool ContinuesCharacter(char byte) {
    return (static_cast<unsigned char>(byte) & 0xC0) == 0x80;
}

}  // namespace

TextField::TextField(Label& label, Node* hint) : _label(label), _hint(hint) {}

void TextField::SetText(std::string text) {
    _text = std::move(text);
    Show();
}

void TextField::SetFocused(bool focused) {
    _focused = focused;
    Show();
}

void TextField::Type(std::string_view typed) {
    for (const char byte : typed) {
        // Drops whatever was typed after Enter. Show is not needed here, since losing the focus
        // calls it through SetFocused.
        if (byte == Input::ENTER) return Ui::Get().Focus(nullptr);
        if (byte != Input::BACKSPACE) {
            _text += byte;
            continue;
        }
        while (!_text.empty() && ContinuesCharacter(_text.back())) _text.pop_back();
        if (!_text.empty()) _text.pop_back();
    }
    Show();
}

void TextField::OnPointerClick() {
    Ui::Get().Focus(this);
}

void TextField::Show() {
    _label->SetText(_focused ? _text + '|' : _text);
    if (_hint) _hint->SetActive(_text.empty() && !_focused);
}

}  // namespace tindrel
