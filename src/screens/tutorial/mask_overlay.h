#pragma once

#include <functional>
#include <vector>

#include "engine/ui/control.h"

namespace tindrel {

/// Darkens the screen and takes every pointer but one that is over its target, a thing in the level. The target is
/// lifted onto the layer that is drawn above the mask. It shares its node with the dark `Image`.
///
/// The node stays active from before any level, so its per-frame step sees a tap before the level has acted on it.
/// `OnTargetClicked` is raised at the end of that frame, when the level has.
class MaskOverlay final : public Widget, public PointerFilter, public PerFrame {
public:
    Event<Node&> OnTargetClicked;

    void SetShown(bool isShown);

    /// Puts back all that was lifted. A callback, if there is one, replaces every listener of `OnTargetClicked`.
    void SetTargetObject(Node* obj, std::function<void(Node&)> onClick);

    /// Lifts another object, until the target changes.
    void HighLightObject(Node& obj);

    bool IsRaycastLocationValid(Vec2 screenPoint) const override { return !HitsTarget(screenPoint); }

private:
    struct PreviousLayer {
        Ref<Node> node;
        int layer;
    };

    void OnCreate() override { SetShown(false); }
    void OnUpdate() override;

    bool HitsTarget(Vec2 screenPoint) const;

    /// Also takes in what has joined the lifted objects or changed its layer since, as a shooter does when it lands.
    void Lift();

    Ref<Node> _targetObject;
    std::vector<Ref<Node>> _lifted;
    std::vector<PreviousLayer> _previousLayers;
};

}  // namespace tindrel
