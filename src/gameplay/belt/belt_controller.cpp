/*
 * Gives the belt its themed materials at start, then hands it to the loaded level unless that
 * level is already initialised. Without a loaded level neither step happens.
 */
#include "gameplay/belt/belt_controller.h"

#include "engine/render/model.h"
#include "foundation/screen_overlay.h"
#include "foundation/text_utils.h"
#include "gameplay/belt/spline_controller.h"
#include "gameplay/flow/asset_manager.h"
#include "gameplay/flow/level_controller.h"
#include "gameplay/flow/loaded_level.h"

namespace tindrel {

void BeltController::OnStart() {
    LevelController* level = LoadedLevel();
    if (!level) return;
    SetMaterial();
    if (!level->IsInitialize()) level->SetBeltController(*this);
}

void BeltController::SetSplineController(tindrel::SplineController* controller) {
    _parts.splineController = controller;
}

void BeltController::SetMaterial() {
    // A belt without a renderer is allowed and is left as it is.
    if (!_parts.beltRenderer) return;
    const Ref<AssetManager> assets = AssetManager::Instance();
    const int theme = ScreenOverlay::Get().ThemeIndex();
    // The border takes the other slot: normally surface 0 and border 1, reversed surface 1 and
    // border 0.
    const int surfaceSlot = _parts.isReverseMaterial ? 1 : 0;
    _parts.beltRenderer->SetMaterial(surfaceSlot, assets->GetConveyorMaterial(theme));
    _parts.beltRenderer->SetMaterial(1 - surfaceSlot, assets->GetConveyorBorderMaterial(theme));
}

void BeltController::GetComponentBeltRenderer() {
    const std::vector<Model*> models = Self().GetAllInChildren<Model>(Node::Search::ALL);
    const auto found = std::ranges::find_if(
        models, [](const Model* model) { return Utils::ToLower(model->Self().Name).starts_with("block"); });
    // No match clears an earlier renderer, after which `SetMaterial` does nothing.
    _parts.beltRenderer = found == models.end() ? nullptr : *found;
}

}  // namespace tindrel
