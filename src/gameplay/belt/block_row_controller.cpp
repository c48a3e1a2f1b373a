/*
 * Takes a pooled row through its laps. SetData fills it with blocks and hands its node to
 * SplineMovementManager, which places it on the spline from then on. What a trigger does to the
 * row hangs on IsEmpty: a full row is listed as a target in the firing zone, while an empty one
 * asks BlockTransferManager for a refill at a lane. FillNewData closes the circle by taking over a
 * lane row's blocks.
 */
#include "gameplay/belt/block_row_controller.h"

#include <fmt/format.h>

#include "engine/physics/trigger.h"
#include "engine/spline/spline.h"
#include "engine/tween/tween.h"
#include "gameplay/belt/block.h"
#include "gameplay/belt/block_row_group.h"
#include "gameplay/belt/block_transfer_manager.h"
#include "gameplay/belt/spline_movement_manager.h"
#include "gameplay/belt/spline_rounter.h"
#include "gameplay/board/grid_controller.h"
#include "gameplay/flow/asset_manager.h"
#include "gameplay/flow/game_controller.h"
#include "gameplay/flow/level_controller.h"
#include "gameplay/flow/level_names.h"
#include "gameplay/flow/loaded_level.h"

namespace tindrel {
namespace {

using Configs::COLOR;

/// The lane whose volume that is, provided that there is a feeder to tell.
std::optional<int> FedLane(const TriggerVolume& volume) {
    // The tag's position in Tags::LANES is the lane's number, so the second tag gives lane 1.
    const auto* tag = std::ranges::find(Tags::LANES, volume.Self().Tag);
    if (tag == std::end(Tags::LANES) || !BlockTransferManager::Exists()) return std::nullopt;
    return static_cast<int>(tag - std::begin(Tags::LANES));
}

}  // namespace

void BlockRowController::OnCreate() {
    _parts.sensor->OnTriggerEnter.Subscribe(this, &BlockRowController::OnTriggerEnter);
    _parts.sensor->OnTriggerExit.Subscribe(this, &BlockRowController::OnTriggerExit);
}

void BlockRowController::SetColor(COLOR color) {
    UpdateColor(color);
    if (color == COLOR::NONE) IsEmpty = true;
}

// Leaves IsEmpty as it is, unlike SetColor, so a row can be colourless and not yet count as empty.
void BlockRowController::UpdateColor(COLOR color) {
    _color = color;
    if (color == COLOR::NONE) _isBeingShoot = false;
}

// A claim on an empty or colourless row is dropped silently; IsBeingShoot tells whether it took.
void BlockRowController::SetIsBeingShoot(bool isBeingShoot) {
    _isBeingShoot = isBeingShoot && _color != COLOR::NONE && !IsEmpty;
}

void BlockRowController::SetGroup(BlockRowGroup* group) {
    _group = group;
}

void BlockRowController::SetParentRoute(SplineRounter& route) {
    _parentRoute = route;
}

void BlockRowController::ResetData() {
    BlockRowTransfer = nullptr;
    IsTransfering = false;
    IsHidden = false;
    // The group may be hiding other rows by the time that this one is used again.
    _group = nullptr;
    _listBlock.clear();
    SetColor(COLOR::NONE);
}

void BlockRowController::SetData(float time, COLOR color, bool isMainRow, SplineContainer& spline,
                                 SplineRounter& parent, bool isHidden) {
    ResetData();
    IsDiscard = false;
    Self().SetParent(&parent.Self(), Node::Keep::LOCAL_POSE);
    // Set before SetTimeAnimate, which reads it to choose the speed and whether the row loops.
    _isMainRow = isMainRow;
    _parts.sensor->SetEnabled(isMainRow);
    // RegisterMovingRow does not look for duplicates. An entry left from earlier use would stay
    // beside the new one, and FindRow might return the stale one.
    SplineMovementManager::Instance()->UnregisterRow(&Self());
    SetTimeAnimate(time, spline);
    _color = color;
    Self().Name = fmt::format("{}{}", ToString(color), time);

    const Ref<AssetManager> assets = AssetManager::Instance();
    _listBlock.reserve(_parts.listPos.size());
    for (Node* slot : _parts.listPos) {
        Block& block = assets->GetBlock(*slot);
        block.SetColor(color, *this, static_cast<int>(_listBlock.size()));
        _listBlock.emplace_back(block);
    }
    IsEmpty = false;
    IsHidden = isHidden;
    // Has to follow the loop, since SetIsHidden reaches only blocks that are already in the list.
    if (isHidden) SetIsHidden(true);
}

void BlockRowController::SetTimeAnimate(float time, SplineContainer& spline) {
    const float speed = _isMainRow ? SplineMovementManager::ROW_SPEED : 0;
    SplineMovementManager::Instance()->RegisterMovingRow(&Self(), &spline, time, speed, _isMainRow,
                                                         spline.CalculateLength());
}

void BlockRowController::SetIsHidden(bool isHidden) {
    for (Block* block : _listBlock) {
        if (block) block->SetHidden(isHidden);
    }
}

void BlockRowController::ActiveHightlight(bool isActive) {
    for (Block* block : _listBlock) {
        if (block) block->ActiveHightlight(isActive);
    }
}

void BlockRowController::RevealGroup() {
    if (IsHidden && _group) _group->UnlockHidden();
}

void BlockRowController::OnTriggerEnter(TriggerVolume& volume) {
    if (IsEmpty) {
        if (const auto lane = FedLane(volume)) BlockTransferManager::Instance()->RegisterEmptyRow(*this, *lane);
        return;
    }
    LevelController* level = LoadedLevel();
    if (!level || volume.Self().Tag != Tags::FIRE_RANGE) return;

    // It may be listed still from its last lap, and would then pass an idle shooter without waking it.
    level->RemoveTarget(*this);
    level->AddTarget(*this);
}

void BlockRowController::OnTriggerExit(TriggerVolume& volume) {
    if (volume.Self().Tag == Tags::FIRE_RANGE) {
        // A shooter that is working through this colour may still reach the row outside the zone.
        LevelController* level = LoadedLevel();
        if (!level || level->GridController()->ActiveShooter(_color)) return;
        level->RemoveTarget(*this);
    }
    if (IsEmpty && FedLane(volume)) BlockTransferManager::Instance()->RemoveElementInListMainRow(*this);
    // UpdateColor may have taken the colour without marking the row empty. From here on, the next
    // lane volume that it enters can queue it for a refill.
    if (_color == COLOR::NONE) IsEmpty = true;
}

void BlockRowController::FillNewData(BlockRowController& data) {
    if (!IsEmpty) return;

    // The blocks cross over on their way, the first into the last slot.
    _listBlock.assign(data._listBlock.rbegin(), data._listBlock.rend());
    _color = data._color;
    IsEmpty = false;
    _isBeingShoot = false;
    IsTransfering = false;
    // The list and the colour are copied before this, because the lane row loses both once
    // ResetData runs on it.
    AssetManager::Instance()->DiscardBallRow(data);
    GameController::Instance()->OnRowRefilled(*this);

    // A super shot leaves its rows listed.
    if (LevelController* level = LoadedLevel()) level->RemoveTarget(*this);
}

void BlockRowController::OnBlocksTransferred() {
    IsEmpty = true;
    // Only a lane row has others queued behind it; a main row keeps its place on the loop and
    // waits for new blocks.
    if (!_isMainRow && _parentRoute) _parentRoute->ShiftBlockRowsForward(*this);
}

void BlockRowController::SetShift(Tween* shift) {
    // Two tweens would pull the row to different places. Null, as OnDisable passes, just stops the
    // running one.
    if (_shift) _shift->Kill();
    _shift = shift;
}

void BlockRowController::UpdateStartOffset(float newOffset) {
    if (_isMainRow) return;
    CheckUnlockHidenBlock(newOffset);
    SplineMovementManager::Instance()->SetRowPosition(&Self(), newOffset);
}

void BlockRowController::CheckUnlockHidenBlock(float offset) {
    // Tests for exactly 0: a row at 0.01 is not at the front yet, and its group stays hidden.
    if (offset == 0) RevealGroup();
}

}  // namespace tindrel
