/*
 * Lays its text out when first drawn and keeps the result until SetText drops it.
 */
#include "engine/render/world_label.h"

#include "engine/render/world_view.h"
#include "engine/scene/node.h"

namespace tindrel {

void WorldLabel::Draw(WorldView& view) const {
    if (!_layout) _layout = LayOutText(_text, _style.align);
    view.DrawText(Self().Position(), Self().WorldScale(), *_layout, _style, GetMaterial().color.a);
}

}  // namespace tindrel
