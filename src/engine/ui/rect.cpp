/*
 * Turns a place's anchors into a size and an anchor point in the parent's space. Refit recomputes
 * one rectangle and then calls itself on the child rectangles, so a change runs down the tree.
 * Positions are read and written relative to the anchor point that Refit stored last.
 */
#include "engine/ui/rect.h"

namespace tindrel {

Place Rect::GetPlace() const {
    Place place = _place;
    place.position = AnchoredPosition();
    return place;
}

Rect& Rect::SetPlace(const Place& place) {
    _place = place;
    Refit(false);
    SetAnchoredPosition(place.position);
    return *this;
}

void Rect::SetAnchoredPosition(Vec2 position) {
    Self().SetLocalPosition({_anchorPoint + position, 0});
}

void Rect::SetSize(Vec2 size) {
    // Adds only the difference, so the share that comes from the anchors stays: 80 wide from a
    // parent of 100 and a place size of -20, asking for 90 makes the place size -10.
    _place.size += size - _size;
    Refit(false);
}

void Rect::Refit(bool moveWithAnchors) {
    const Rect* parent = Self().Parent() ? Self().Parent()->Get<Rect>() : nullptr;
    const Area outer = parent ? parent->LocalArea() : Area{};
    // Must be read before the anchor point changes, because it is measured from the old one.
    const Vec2 position = AnchoredPosition();

    _anchorPoint = outer.min + outer.Size() * glm::mix(_place.anchorMin, _place.anchorMax, _place.pivot);
    _size = outer.Size() * (_place.anchorMax - _place.anchorMin) + _place.size;
    if (moveWithAnchors) SetAnchoredPosition(position);

    for (Node* child : Self().Children()) {
        if (Rect* rect = child->Get<Rect>()) rect->Refit(true);
    }
}

Node& AddRect(Node& parent, const Place& place, std::string name) {
    Node& node = parent.AddChild(std::move(name));
    node.Add<Rect>().SetPlace(place);
    return node;
}

}  // namespace tindrel
