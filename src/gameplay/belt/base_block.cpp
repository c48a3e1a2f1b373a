/*
 * Dresses the base piece in the current theme's material once, on creation, so the asset manager
 * must exist by then. A later theme change does not reach it.
 */
#include "gameplay/belt/base_block.h"

#include "engine/render/skin.h"
#include "foundation/screen_overlay.h"
#include "gameplay/flow/asset_manager.h"

namespace tindrel {

void BaseBlock::OnCreate() {
    const Material& material = AssetManager::Instance()->GetBaseBlockMaterial(ScreenOverlay::Get().ThemeIndex());
    if (auto* skin = Self().Get<Skin>()) {
        skin->SetMaterial(material);
    } else if (auto* drawable = Self().Get<Drawable>()) {
        drawable->SetMaterial(material);
    }
}

}  // namespace tindrel
