/*
 * Gathers hidden rows until the group is full, then attaches itself to a middle row, shows its
 * marker and joins the spline controller's list. UnlockHidden ends that life: it shows the rows,
 * plays the effect and gives the group back, cleared for its next use.
 */
#include "gameplay/belt/block_row_group.h"

#include "gameplay/belt/block_row_controller.h"
#include "gameplay/belt/spline_controller.h"
#include "gameplay/flow/asset_manager.h"
#include "gameplay/flow/level_controller.h"
#include "gameplay/flow/loaded_level.h"

namespace tindrel {
namespace {

constexpr std::size_t FULL_GROUP = Configs::MAX_BLOCK_ROW_IN_GROUP;
constexpr Vec3 MARKER_ANGLES{-60, 0, 0};

}  // namespace

void BlockRowGroup::AddRow(BlockRowController* row) {
    if (!row || _blockRowControllers.size() == FULL_GROUP) return;
    _blockRowControllers.emplace_back(row);
    row->SetGroup(this);
    // Takes effect only if SetHidden was called before the row is added.
    if (_isHidden) row->SetIsHidden(true);
    if (_blockRowControllers.size() < FULL_GROUP) return;

    Self().SetParent(&_blockRowControllers[FULL_GROUP / 2]->Self());
    Self().SetLocalPosition(Vec3(0));
    _parts.canvas->SetActive(true);
    if (const LevelController* level = LoadedLevel())
        level->SplineController()->BlockRowGroupsActive.emplace_back(this);
}

void BlockRowGroup::ActiveHightlight(bool isActive) {
    for (BlockRowController* row : _blockRowControllers) {
        if (row) row->ActiveHightlight(isActive);
    }
}

void BlockRowGroup::UnlockHidden() {
    // Several rows of a group may ask for this; once the first has, ResetData has cleared the
    // flag.
    if (!_isHidden) return;
    for (BlockRowController* row : _blockRowControllers) {
        if (row) row->SetIsHidden(false);
    }
    const Ref<AssetManager> assets = AssetManager::Instance();
    // Worked out before ResetData empties the list. A group short of rows was never moved onto
    // one, so its effect plays at the first row instead.
    const bool isPlaced = _blockRowControllers.size() == FULL_GROUP;
    assets->SpawnVFXHidden(isPlaced || _blockRowControllers.empty() ? Self() : _blockRowControllers.front()->Self());
    assets->DiscardBlockRowGroup(*this);
    ResetData();
}

void BlockRowGroup::ResetData() {
    _isHidden = false;
    _blockRowControllers.clear();
    _parts.canvas->SetActive(false);
    _parts.canvas->SetRotation(Euler(MARKER_ANGLES));
}

}  // namespace tindrel
