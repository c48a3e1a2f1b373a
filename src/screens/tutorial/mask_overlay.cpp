/*
 * Moves chosen objects to the highlight layer, remembers the layers they came from, and turns a
 * tap on the target into an event. A change of target puts the old layers back before the new
 * target is lifted. The pointer filter and the tap test both ask `HitsTarget`, so a tap counts
 * only where the mask lets it through.
 */
#include "screens/tutorial/mask_overlay.h"

#include <algorithm>

#include "engine/core/input.h"
#include "engine/physics/physics.h"
#include "engine/render/camera.h"
#include "engine/render/drawable.h"
#include "engine/ui/image.h"
#include "engine/ui/ui_query.h"
#include "gameplay/flow/level_names.h"

namespace tindrel {

void MaskOverlay::SetShown(bool isShown) {
    Self().Get<Image>()->SetEnabled(isShown);
    Frame().TakesPointer = isShown;
}

void MaskOverlay::SetTargetObject(Node* obj, std::function<void(Node&)> onClick) {
    if (onClick) {
        OnTargetClicked.Clear();
        OnTargetClicked.Subscribe(this, std::move(onClick));
    }
    // Notes layers that changed since the last frame, so the latest one is put back. A node lifted
    // from layer 3 and since set to 5 returns to 5.
    Lift();
    for (const PreviousLayer& previous : std::exchange(_previousLayers, {})) {
        if (previous.node) previous.node->Layer = previous.layer;
    }
    _lifted.clear();

    _targetObject = obj;
    if (obj) HighLightObject(*obj);
}

void MaskOverlay::HighLightObject(Node& obj) {
    _lifted.emplace_back(obj);
    Lift();
}

void MaskOverlay::Lift() {
    std::erase(_lifted, nullptr);
    for (Node* object : _lifted) {
        for (const Drawable* drawable : object->GetAllInChildren<Drawable>(Node::Search::ALL)) {
            Node& node = drawable->Self();
            auto previous = std::ranges::find_if(_previousLayers, [&](const auto& each) { return each.node == &node; });
            // One that was made below a lifted node has never had a layer of its own.
            if (previous == _previousLayers.end()) previous = _previousLayers.insert(previous, {node, Layers::DEFAULT});
            // A node already lifted is passed over; otherwise the next pass would note the
            // highlight layer as its previous one, and it would never come down.
            if (node.Layer != Layers::HIGHLIGHT_OBJECTS) {
                previous->layer = std::exchange(node.Layer, Layers::HIGHLIGHT_OBJECTS);
            }
        }
    }
}

bool MaskOverlay::HitsTarget(Vec2 screenPoint) const {
    const Camera* camera = Camera::Main();
    if (!_targetObject || !camera) return false;
    const auto hit = Physics::Raycast(camera->ScreenRay(screenPoint));
    return hit && hit->collider->Self().IsWithin(*_targetObject);
}

void MaskOverlay::OnUpdate() {
    Lift();
    const std::optional<Vec2> tap = Input::PrimaryDown();
    if (!tap || !HitsTarget(*tap) || UiQuery::IsOverUi(*tap)) return;
    After(EndOfFrame(), [this, tapped = _targetObject] {
        // If the target was changed or cleared during the frame, the tap is dropped, so it cannot
        // count for the next target.
        if (tapped && tapped == _targetObject) OnTargetClicked.Raise(*tapped);
    });
}

}  // namespace tindrel
