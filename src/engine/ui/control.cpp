/*
 * Makes controls take the pointer and tells whether they may act on it.
 */
#include "engine/ui/control.h"

#include "engine/ui/alpha_group.h"

namespace tindrel {

bool Control::IsUsable() const {
    // Begins at the control's own node, so a group there counts as well.
    for (const Node* node = &Self(); node; node = node->Parent()) {
        const auto* group = node->Get<AlphaGroup>();
        if (group && !group->Interactable) return false;
    }
    return Interactable && IsActiveAndEnabled();
}

void Control::OnAttach() {
    Widget::OnAttach();
    Frame().TakesPointer = true;
}

}  // namespace tindrel
