/*
 * Marks a deck slot as taken or free, finds the shooter that holds it among its child nodes, and
 * runs the slot's optional highlight.
 */
#include "gameplay/board/queue_element.h"

#include "engine/animation/particle_effect.h"
#include "engine/scene/node.h"
#include "gameplay/shooter/shooter_controller.h"

namespace tindrel {

void QueueElement::SetIsHavedItem(bool isHaveItem) {
    IsHavedItem = isHaveItem;
    if (!isHaveItem && _parts.hightlight) _parts.hightlight->Self().SetActive(false);
}

ShooterController* QueueElement::Shooter() const {
    if (!IsHavedItem) return nullptr;
    for (const Node* child : Self().Children()) {
        auto* shooter = child->Get<ShooterController>();
        // A shooter that is done can still be a child here, so it is passed over and the search
        // goes on to the next child.
        if (shooter && !shooter->IsDone()) return shooter;
    }
    return nullptr;
}

void QueueElement::PlayHightlightVFX() {
    if (!IsHavedItem || !_parts.hightlight) return;
    _parts.hightlight->Self().SetActive(true);
    _parts.hightlight->Play();
}

void QueueElement::StopHightlight() {
    if (_parts.hightlight) _parts.hightlight->Stop();
}

}  // namespace tindrel
