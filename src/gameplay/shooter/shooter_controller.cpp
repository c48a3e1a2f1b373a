/*
 * Runs a shooter in the deck: it claims a row of its colour, fires at the blocks one by one and
 * leaves once its bullets are spent. CheckShoot() is the entry, called on landing, on OnCheckShoot
 * and after a row's fifth shot, and it starts ShotWaitRoutine(). Rows can overlap, so
 * `_isShooting` guards the firing phase while `_shootingRoutineCount` counts the routines still
 * open. Discrease() lets the shooter go only when no routine is open.
 */
#include "gameplay/shooter/shooter_controller.h"

#include "engine/physics/box_collider.h"
#include "engine/render/skin.h"
#include "engine/tween/tweens.h"
#include "foundation/event_manager.h"
#include "foundation/utils.h"
#include "gameplay/belt/block.h"
#include "gameplay/belt/block_row_controller.h"
#include "gameplay/belt/spline_movement_manager.h"
#include "gameplay/board/grid_controller.h"
#include "gameplay/flow/asset_manager.h"
#include "gameplay/flow/feedback.h"
#include "gameplay/flow/game_controller.h"
#include "gameplay/flow/level_controller.h"
#include "gameplay/flow/level_names.h"
#include "gameplay/flow/loaded_level.h"
#include "gameplay/shooter/bullet.h"

namespace tindrel {
namespace {

constexpr int MAX_CONCURRENT_SHOTS = 3;
constexpr int SHOTS_PER_ROW = LevelFile::BLOCKS_PER_ROW;
constexpr float LOSE_CHECK_DELAY = 1;

}  // namespace

void ShooterController::OnEnable() {
    EventManager::OnCheckShoot->Subscribe(this, &ShooterController::CheckShoot);
    _initialScale = Self().LocalScale();
    _shootingRoutineCount = 0;
    SetIsShooting(false);
    Utils::SetLayer(_parts.skin->Self(), Layers::ELEMENT);
}

void ShooterController::OnDisable() {
    EventManager::OnCheckShoot->Unsubscribe(this);
    // The grid can be gone already when a level is unloaded.
    if (GridController* grid = LoadedGrid()) grid->UnregisterActiveShooter(Color(), *this);
    Tweens::Kill(&Self());
    Tweens::Kill(_parts.model);
    // Routines stopped here do not reach FinishRow(), so its decrement has to be made up for.
    _shootingRoutineCount = 0;
    StopAllRoutines();
}

void ShooterController::SetIsShooting(bool isShooting) {
    _isShooting = isShooting;
    EventManager::OnCheckSuperShooterBooster->Raise();
}

void ShooterController::SetData(Configs::COLOR color, int /*countBullet*/) {
    IsSuperShooter = false;
    _isDone = false;
    SetColor(color);
    _parts.skin->SetMaterial(AssetManager::Instance()->GetMaterialShooter(color));
}

void ShooterController::PrepareInDeck() {
    SetEnabled(true);
    SetTappable(true);
    ChangeShaderInDesk();
    ShowCountText();
    IsInDeck = true;
    CheckShoot();

    PlayAnimInDeck();
    Feedback::PlaySound(Configs::SOUND_INDEX::SHOOTER_LANDING);
    RestartIdle();
    _parts.model->SetLocalPosition({Self().LocalPosition().x, 0, Self().LocalPosition().z});
    // Comes before the new wait, whose handle overwrites the earlier one.
    StopCheckLose();
    Self().SetLocalScale(Configs::SHOOTER_INDEX_SCALE);
    _delayCheckLose = Run(DelayCheckLose());
    AssetManager::Instance()->SpawnVFXJumpFirst(Self());
}

Routine ShooterController::DelayCheckLose() {
    co_await Seconds(LOSE_CHECK_DELAY);
    // Looked up after the wait, since the level may have been unloaded meanwhile.
    if (LevelController* level = LoadedLevel()) level->CheckLoseCondition();
}

void ShooterController::CheckShoot() {
    if (_isShooting || IsSuperShooter || _shootingRoutineCount >= MAX_CONCURRENT_SHOTS || !AllowShoot) return;
    const LevelController* level = LoadedLevel();
    if (!level || !GameController::Instance()->IsAllowWinLose()) return;

    // A shooter without bullets tries to leave. One with 1 to 4 does neither, because a row is
    // paid for in full when it is claimed.
    if (_countBullet <= 0) {
        Discrease();
    } else if (_countBullet >= SHOTS_PER_ROW && level->GridController()->CanShooterShoot(Color(), *this)) {
        if (BlockRowController* target = level->BlcokRowMatching(Color())) Run(ShotWaitRoutine(target));
    }
}

Routine ShooterController::ShotWaitRoutine(Ref<BlockRowController> target) {
    if (_countBullet <= 0 || !target || target->IsEmpty) {
        SetIsShooting(false);
        co_return;
    }
    // Another shooter has claimed the row first. Nothing has been changed yet, so there is nothing
    // to undo.
    if (target->IsBeingShoot()) co_return;

    // Read before ClaimRow() takes the whole row off `_countBullet`: from 20 the count drops to 15
    // at once, while the label steps through 19, 18, 17, 16 and 15 with the shots.
    int shownCount = _countBullet;
    ClaimRow(*target);
    const float interval = SplineMovementManager::Instance()->AtBeltSpeed(Configs::TIME_DELAY_SHOOT);
    // A copy of the list, because the loop waits between shots and the row may change meanwhile.
    // Blocks destroyed by then read as null and are skipped.
    const std::vector<Ref<Block>> blocks = target->ListBlock();
    const int count = static_cast<int>(blocks.size());

    for (int i = 0; i < count; ++i) {
        if (!blocks[i]) continue;
        UpdateCountText(--shownCount);
        FireAt(*blocks[i]);
        AssetManager::Instance()->SpawnVFXShootEffect(*_parts.model);

        // The next row may begin here, while this one's last shot is still being paced.
        if (i == SHOTS_PER_ROW - 1) {
            SetIsShooting(false);
            co_await EndOfFrame();
            CheckShoot();
        }
        EventManager::OnShooterShot->Raise();
        co_await Seconds(interval);

        // First, middle and last shot: indices 0, 2 and 4 in a row of five.
        const bool recoils = i == 0 || i == count / 2 || i == count - 1;
        if (recoils && blocks[i] && blocks[i]->Self().IsActive()) AnimShaking(blocks[i]->Self().Position());
    }
    FinishRow(target);
}

void ShooterController::FireAt(Block& block) {
    Feedback::PlayShot();
    AssetManager::Instance()->GetBullet(PointShot()).SetTarget(block, *this);
}

void ShooterController::ClaimRow(BlockRowController& target) {
    SetIsShooting(true);
    ++_shootingRoutineCount;
    // Marks the row as taken, so that AddTarget() refuses it and a second routine that was given
    // the same row gives up.
    target.SetIsBeingShoot(true);
    GameController::Instance()->OnRowClaimed(target);
    // Paid up front, so that a CheckShoot() during this row sees only what is left for the next
    // one.
    _countBullet -= SHOTS_PER_ROW;
    LoadedGrid()->RegisterActiveShooter(Color(), *this);
    StopIdle();
    LoadedLevel()->RemoveTarget(target);
}

void ShooterController::FinishRow(BlockRowController* target) {
    if (target) target->SetColor(Configs::COLOR::NONE);
    SetIsShooting(false);
    GridController* grid = LoadedGrid();
    // The decrement stands first so that it happens even without a grid. The event is raised again
    // because SetIsShooting() above raised it while this routine was still counted.
    if (--_shootingRoutineCount == 0 && grid) {
        grid->UnregisterActiveShooter(Color(), *this);
        EventManager::OnCheckSuperShooterBooster->Raise();
    }
    RestartIdle();
    // Has to follow the decrement, as it returns early while a routine is open.
    Discrease();
}

void ShooterController::Discrease() {
    // Each landing bullet calls this too. With the last five bullets, those that land during the
    // routine stop at the open count, FinishRow() then releases the shooter, and later ones stop
    // at `_isDone`.
    if (_countBullet > 0 || _isDone || _shootingRoutineCount > 0) return;
    _isDone = true;
    AssetManager::Instance()->SpawnVFXStar(Self());
    SetTappable(true);
    LoadedGrid()->ReleaseShooter(*this);
}

void ShooterController::SetTappable(bool isTappable) {
    if (auto* collider = Self().Get<BoxCollider>()) collider->SetEnabled(isTappable);
}

}  // namespace tindrel
