#pragma once

#include <string>

#include "engine/scene/node.h"
#include "engine/ui/place.h"

namespace tindrel {

/// Gives a node of the UI its rectangle. The node's pose stays the truth, so it can be moved, scaled and given another
/// parent like any other; the anchors only say how it follows when its parent's rectangle changes.
class Rect final : public Component {
public:
    /// The node's rectangle; a node that has none gets one of no size.
    static Rect& Of(Node& node) { return node.GetOrAdd<Rect>(); }

    bool TakesPointer = false;   ///< Nothing beneath it gets a pointer that is over it.
    bool ClipsChildren = false;  ///< For drawing and for the pointer.

    Place GetPlace() const;
    Rect& SetPlace(const Place& place);

    Vec2 AnchoredPosition() const { return Vec2(Self().LocalPosition()) - _anchorPoint; }
    void SetAnchoredPosition(Vec2 position);
    void SetAnchoredX(float x) { SetAnchoredPosition({x, AnchoredPosition().y}); }
    void SetAnchoredY(float y) { SetAnchoredPosition({AnchoredPosition().x, y}); }

    Vec2 Size() const { return _size; }
    void SetSize(Vec2 size);

    /// In the node's own space.
    Area LocalArea() const { return {-_size * _place.pivot, _size * (1.0f - _place.pivot)}; }

private:
    void OnAttach() override { Refit(false); }
    void OnReparent(bool keptWorldPose) override { Refit(!keptWorldPose); }

    /// Follows the parent's rectangle, and has the children follow this one.
    void Refit(bool moveWithAnchors);

    Place _place;  ///< But for its position, which the node holds.
    Vec2 _anchorPoint{};
    Vec2 _size{};
};

/// A new child of the UI.
Node& AddRect(Node& parent, const Place& place, std::string name = {});

/// Base of the components that work on their node's rectangle.
class Widget : public Component {
public:
    Rect& Frame() const { return *_frame; }

protected:
    void OnAttach() override { _frame = &Rect::Of(Self()); }

private:
    Rect* _frame = nullptr;
};

}  // namespace tindrel
