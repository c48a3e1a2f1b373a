/*
 * Runs the super shot, in which one shooter empties its whole load in a single go. After a growing
 * jump it claims and shoots the rows of its colour, looks again for new ones while bullets remain,
 * and fires what is left at a dummy point. Each step is a coroutine awaited by the one before, and
 * all of them draw on `_countBullet`, which falls by one per shot. Rows can change or vanish
 * during the waits, so they are checked again when their turn comes.
 */
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/tween/tweens.h"
#include "foundation/event_manager.h"
#include "gameplay/belt/block.h"
#include "gameplay/belt/block_row_controller.h"
#include "gameplay/belt/block_transfer_manager.h"
#include "gameplay/flow/asset_manager.h"
#include "gameplay/flow/camera_controller.h"
#include "gameplay/flow/game_controller.h"
#include "gameplay/flow/level_controller.h"
#include "gameplay/flow/loaded_level.h"
#include "gameplay/shooter/bullet.h"
#include "gameplay/shooter/shooter_controller.h"

namespace tindrel {
namespace {

constexpr float GROWTH = 1.2f;
constexpr float RISE = 0.5f;
constexpr float JUMP_HEIGHT = 1;
constexpr float RISE_SECONDS = 0.5f;
// Shorter than `RISE_SECONDS`, so the camera effect is due while the shooter is still in the air.
constexpr float ZOOM_DELAY = 0.3f;
constexpr float PAUSE_BEFORE_SECOND_PASS = 0.15f;
// Counted after the first pass, so rows are looked up three times at most.
constexpr int FURTHER_PASSES = 2;
constexpr float DUMMY_SPREAD = 0.2f;
constexpr int DUMMY_SHOTS_PER_PUNCH = 5;
constexpr float DUMMY_PUNCH_SECONDS = 0.03f;

}  // namespace

// Both tests are needed: a shooter may be between shots while a firing routine is still counted.
bool ShooterController::IsCanSuperShooter() const {
    return !_isShooting && _shootingRoutineCount == 0 && _countBullet > 0;
}

void ShooterController::EnableSuperShooterMode() {
    SetTappable(false);
    IsSuperShooter = true;
    GameController::Instance()->IsUsingSuperBooster = true;
    UpdateCountText();
    StopIdle();

    // The growth goes into `_initialScale` itself, so that later punches return to the larger
    // size; from 1 it becomes 1.2.
    _initialScale *= GROWTH;
    Tweens::Scale(Self(), _initialScale, RISE_SECONDS);
    // Firing starts only when the jump has ended, so the shots leave from the raised position.
    Tweens::Jump(Self(), Self().Position() + UP * RISE, JUMP_HEIGHT, RISE_SECONDS).OnComplete(this, [this] {
        Run(SuperShooterRoutine());
    });
    AssetManager::Instance()->SpawnVFXJump(Self());
    After(RealSeconds(ZOOM_DELAY), [this] {
        if (_countBullet > 0) CameraController::Instance()->ShakingCamera(static_cast<float>(_countBullet));
    });
}

Routine ShooterController::SuperShooterRoutine() {
    GameController::Instance()->SetIsHighShootSound(true);

    const Rows rows = LoadedLevel()->GetAllRowsByColor(Color());
    Log::Info("[SuperShooter] Found {} target rows (MainRoute + SideRoutes) for color {}", rows.size(),
              ToString(Color()));
    co_await ShootAtRows(rows);

    if (_countBullet > 0) {
        Log::Info("[SuperShooter] Still have {} bullets remaining, checking for new targets...", _countBullet);
        co_await Seconds(PAUSE_BEFORE_SECOND_PASS);
    }
    for (int pass = 0; pass < FURTHER_PASSES && _countBullet > 0; ++pass) co_await SecondCheckBlockRow();

    if (_countBullet > 0) {
        // Has to come before the dummy shots, which count `_countBullet` down to 0 and would leave
        // nothing to report.
        LoadedLevel()->AddPendingBullets(Color(), _countBullet);
        Log::Info("[SuperShooter] Dummy {}", _countBullet);
        co_await ShootAtDummyPosition();
    }

    CameraController::Instance()->OutShaking();
    // By now every bullet has been spent, on rows or on the dummy point.
    Discrease();
    GameController::Instance()->SetIsHighShootSound(false);
}

Routine ShooterController::SecondCheckBlockRow() {
    Rows rows = LoadedLevel()->GetSecondAllRowsByColor(Color());
    // Rows already claimed belong to a shooter that is on its way through them.
    std::erase_if(rows, [](const BlockRowController* row) { return row->IsBeingShoot(); });
    if (rows.empty()) co_return;
    Log::Info("[SuperShooter] Found {} new target rows after first pass", rows.size());
    co_await ShootAtRows(rows);
}

// Only the rows claimed here are shot; the rest are left to other shooters. A claim keeps both other shooters and the
// lanes' feeder off a row.
Routine ShooterController::ShootAtRows(Rows rows) {
    // The division rounds down, so only rows that can be shot in full are claimed. If a row has 5
    // blocks, 12 bullets claim 2 rows and 2 bullets stay over for the later steps. All claims are
    // made before the first wait, so no other shooter can step in between two rows.
    const std::size_t claimed = std::min<std::size_t>(rows.size(), _countBullet / LevelFile::BLOCKS_PER_ROW);
    for (std::size_t i = 0; i < claimed; ++i) rows[i]->SetIsBeingShoot(true);

    for (std::size_t i = 0; i < rows.size() && _countBullet > 0; ++i) {
        const Ref<BlockRowController>& row = rows[i];
        if (!row) continue;
        // Earlier rows took several frames, so the claim and the colour may no longer hold.
        if (i < claimed && row->IsBeingShoot() && row->Color() == Color()) {
            co_await ShootAtRow(row);
        } else {
            Log::Info("[SuperShooter] Skipping BlockRow {} - IsEmpty: {}, IsBeingShoot: {}", row->Self().Name,
                      row->IsEmpty, row->IsBeingShoot());
        }
    }
}

Routine ShooterController::ShootAtRow(Ref<BlockRowController> target) {
    if (!target || target->IsDiscard || target->IsTransfering) co_return;

    SetIsShooting(true);
    GameController::Instance()->OnRowClaimed(*target);
    AimAt(target->Self().Position());

    // A copy, because the row's own list may change during the waits in the loop.
    const std::vector<Ref<Block>> blocks = target->ListBlock();
    for (const Ref<Block>& block : blocks) {
        if (!block || _countBullet <= 0) continue;
        // Counted before the shot, so the text already shows what is left when listeners hear of
        // it.
        UpdateCountText(--_countBullet);
        FireAt(*block);
        EventManager::OnShooterShot->Raise();
        // Spreads the shots out, one per frame. The block may be gone after the wait, and the
        // recoil then aims at the row instead.
        co_await EndOfFrame();
        AnimShaking((block ? block->Self() : target->Self()).Position());
    }

    target->RevealGroup();
    // With its colour gone, the row no longer passes the colour test in `ShootAtRows`.
    target->SetColor(Configs::COLOR::NONE);
    target->OnBlocksTransferred();
    // The lane's feeder held back while this row stood claimed at its front.
    if (!target->IsMainRow()) BlockTransferManager::Instance()->ServeWaitingRows();
    SetIsShooting(false);
}

Routine ShooterController::ShootAtDummyPosition() {
    SetIsShooting(true);
    AimAt(_parts.dummyTargetPosition);

    for (int shot = 0; _countBullet > 0; ++shot) {
        UpdateCountText(--_countBullet);
        Bullet& bullet = AssetManager::Instance()->GetBullet(PointShot());
        bullet.SetColor(Color());
        MoveBulletToDummyWithTween(bullet);
        EventManager::OnShooterShot->Raise();
        co_await EndOfFrame();

        // Shots 0, 5, 10 and so on get a punch; the others only fire.
        if (shot % DUMMY_SHOTS_PER_PUNCH != 0) continue;
        AimAt(_parts.dummyTargetPosition);
        // Ends a punch that is still running, so two never pull at the scale together. The new one
        // finishes at `_initialScale` from wherever the old one stopped.
        Tweens::Kill(&Self());
        PunchScale(DUMMY_PUNCH_SECONDS);
    }
    SetIsShooting(false);
}

void ShooterController::MoveBulletToDummyWithTween(Bullet& bullet) const {
    // Each bullet lands up to 0.2 to either side, so the leftovers do not all fly to one point.
    bullet.SetDummyTarget(_parts.dummyTargetPosition + RIGHT * Random::Range(-DUMMY_SPREAD, DUMMY_SPREAD));
}

}  // namespace tindrel
