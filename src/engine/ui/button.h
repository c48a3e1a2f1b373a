#pragma once

#include <typeinfo>

#include "engine/core/type_name.h"
#include "engine/ui/control.h"

namespace tindrel {

/// Raises `OnClick` when a pointer goes down and up on it.
class Button final : public Control {
public:
    /// `face` is a child that sinks while the button is held. The button's own node is left for others to animate.
    explicit Button(Node* face = nullptr) : _face(face) {}

    Event<> OnClick;

    /// Has a click call that method, and names the button after the first one bound:
    /// `button.Bind<&WinView::OnClickNextLevel>(view)`.
    template <auto Method, class Owner>
    Button& Bind(Owner& owner) {
        if (Name.empty()) Name = TypeName(typeid(owner)).append(".").append(MethodName<Method>());
        OnClick.Subscribe(&owner, Method);
        return *this;
    }

    void OnPointerDown() override { SetPressed(true); }
    void OnPointerUp() override { SetPressed(false); }
    void OnPointerExit() override { SetPressed(false); }
    void OnPointerClick() override { OnClick.Raise(); }

private:
    void SetPressed(bool pressed);

    Ref<Node> _face;
};

}  // namespace tindrel
