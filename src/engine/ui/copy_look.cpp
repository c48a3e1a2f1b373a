/*
 * Rebuilds a tree from its rectangles and enabled graphics alone.
 */
#include "engine/ui/copy_look.h"

#include "engine/scene/world.h"
#include "engine/ui/graphic.h"

namespace tindrel {
namespace {

Node& Copy(Node& original, Node& parent, const Place& place) {
    Node& copy = AddRect(parent, place, original.Name);
    copy.SetLocalRotation(original.LocalRotation()).SetLocalScale(original.LocalScale());
    if (const auto* graphic = original.Get<Graphic>(); graphic && graphic->Enabled()) graphic->CopyTo(copy);
    for (Node* child : original.Children()) {
        // Children that are switched off are left out, while the topmost node is copied either
        // way.
        if (child->IsActiveSelf()) Copy(*child, copy, Rect::Of(*child).GetPlace());
    }
    return copy;
}

}  // namespace

Node& CopyLook(Node& original, Node& parent) {
    const Rect& rect = Rect::Of(original);
    // Takes the size as it is now and centred anchors, so the copy doesn't stretch with its new
    // parent.
    const Place place = At(0, 0, rect.Size().x, rect.Size().y).WithPivot(rect.GetPlace().pivot);

    // Made beside the tree, since the parent may be within the original.
    Node& copy = Copy(original, World::Get().SceneRoot(), place);
    copy.SetParent(&parent, Node::Keep::LOCAL_POSE);
    return copy;
}

}  // namespace tindrel
