/*
 * Runs a pooled block from its colouring, through the flight to a belt slot, to the pop that
 * returns it to the pool. `SetTarget` fills in the flight and enables stepping, and `OnUpdate`
 * then moves the block until it arrives or its target is gone. Disabling the component clears the
 * flight.
 */
#include "gameplay/belt/block.h"

#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/render/drawable.h"
#include "engine/tween/tweens.h"
#include "gameplay/belt/block_row_controller.h"
#include "gameplay/belt/spline_movement_manager.h"
#include "gameplay/flow/asset_manager.h"

namespace tindrel {
namespace {

constexpr Vec3 POP_SCALE{1.2f, 2, 1.2f};
constexpr float POP_SECONDS = 0.2f;
constexpr float SHRINK_SECONDS = 0.3f;
constexpr float FLIGHT_SECONDS = 0.15f;
constexpr float DELAY_SHARE = 0.5f;

/// The belt speed at which a block takes its whole flight to reach its slot. On a faster belt it is there early.
constexpr float EVEN_FLIGHT_SPEED = 2;

}  // namespace

// The colour must be set before `SetHidden`, which picks the material from it. Clearing the
// transfer row drops what an earlier trip left behind.
void Block::SetColor(Configs::COLOR color, BlockRowController& row, int /*id*/) {
    _parentRow = row;
    _blockTransfer = nullptr;
    _color = color;
    SetHidden(false);
}

void Block::SetHidden(bool isHidden) {
    _isHidden = isHidden;
    const Ref<AssetManager> assets = AssetManager::Instance();
    _parts.mesh->SetMaterial(isHidden ? assets->MaterialHidden() : assets->GetTextureByColor(_color));
}

void Block::ActiveHightlight(bool isActive) {
    if (!_isHidden) return;
    // The glow is changed on a copy of the material, which has to be set again to take effect.
    Material material = _parts.mesh->GetMaterial();
    material.glow = isActive ? 1 : 0;
    _parts.mesh->SetMaterial(material);
}

void Block::DiscardBlock() {
    if (_pop || !Self().IsActiveSelf()) {
        Log::Error("A block was discarded twice");
        return;
    }
    _flight = {};
    AssetManager::Instance()->SpawnVFXBullet(Self());

    const Ref<SplineMovementManager> belt = SplineMovementManager::Instance();
    // Holding the sequence in `_pop` also marks the block as discarded for the check above. The
    // block goes back to the pool only when both scalings are done.
    _pop = Tweens::NewSequence(Self())
               .Append(Tweens::Scale(Self(), POP_SCALE, belt->AtBeltSpeed(POP_SECONDS)).SetEase(Ease::LINEAR))
               .Append(Tweens::Scale(Self(), 0, belt->AtBeltSpeed(SHRINK_SECONDS)).SetEase(Ease::LINEAR))
               .OnComplete(this, [this] { AssetManager::Instance()->DiscardBlock(*this); });
}

void Block::SetTarget(Node& target, BlockRowController& blockTransfer, float delay, Callback callback) {
    _blockTransfer = blockTransfer;
    _flight = {.target = target,
               .callback = std::move(callback),
               .departure = Time::Now() + delay * DELAY_SHARE,
               .speed = SplineMovementManager::Instance()->GetSpeed()};
    SetEnabled(true);
}

void Block::OnUpdate() {
    if (!_flight.target) {
        AbandonFlight();
        return;
    }
    const auto moveTime = static_cast<float>(Time::Now() - _flight.departure);
    if (moveTime < 0) return;
    if (moveTime >= FLIGHT_SECONDS) {
        Arrive();
        return;
    }

    // The start pose is taken on the first step after departure, since the block may have moved
    // during the delay.
    if (!std::exchange(_flight.hasLeft, true)) {
        _flight.startPosition = Self().Position();
        _flight.startRotation = Self().Rotation();
    }
    // At speed 2 the share is 0.5 after 0.075 seconds; at speed 4 it is already 1. On a slower
    // belt it ends below 1, and `Arrive` covers the rest in one jump. The target's pose is read
    // anew each frame, so a moving slot is followed.
    const float share = moveTime / FLIGHT_SECONDS * _flight.speed / EVEN_FLIGHT_SPEED;
    Self().SetPose(Lerp(_flight.startPosition, _flight.target->Position(), share),
                   Slerp(_flight.startRotation, _flight.target->Rotation(), share));
}

void Block::Arrive() {
    // The flight is moved out first because disabling runs `OnDisable`, which would wipe the
    // target and the callback. The callback comes last, when the block already sits in its slot.
    const Flight flight = std::move(_flight);
    SetEnabled(false);
    Self().SetParent(flight.target, Node::Keep::LOCAL_POSE);
    Self().SetLocalPosition(Vec3(0)).SetLocalRotation(NO_ROTATION);
    CallIfSet(flight.callback);
}

void Block::AbandonFlight() {
    SetEnabled(false);
    // Only a block with both a home row and a transfer row is cleaned up; otherwise it just stops
    // stepping.
    if (!_parentRow || !_blockTransfer) return;
    _parentRow->ResetData();
    _blockTransfer->ResetData();
    // A pop still running would otherwise finish later and discard the block a second time.
    if (_pop) _pop->Kill();
    AssetManager::Instance()->DiscardBlock(*this);
}

}  // namespace tindrel
