/*
 * Keeps a level's running state: its clock, its progress and the list of rows that can be shot at.
 * SetBeltController() takes the belt's routes and goes on to SetData(), which empties the lists,
 * fits the camera and fixes the shooter total that Progression() divides by. During play
 * AddTarget() lists a row and raises OnCheckShoot, on which shooters look one up through
 * BlcokRowMatching().
 */
#include "gameplay/flow/level_controller.h"

#include <cmath>

#include "engine/core/time.h"
#include "engine/render/model.h"
#include "foundation/event_manager.h"
#include "gameplay/belt/belt_controller.h"
#include "gameplay/belt/block_row_controller.h"
#include "gameplay/belt/spline_controller.h"
#include "gameplay/board/grid_controller.h"
#include "gameplay/flow/camera_controller.h"
#include "gameplay/shooter/shooter_controller.h"

namespace tindrel {
namespace {

constexpr float PERCENT = 100;

}  // namespace

LevelController::LevelController(Parts parts) : _parts(std::move(parts)) {}

void LevelController::OnUpdate() {
    // The clock stands still until the intro ends and after play has been stopped. A revive lets
    // it go on from the same value.
    if (_isPlaying) _playTime += Time::Delta();
}

void LevelController::OnDisable() {
    EventManager::OnUseBooster->Unsubscribe(this);
    StopAllRoutines();
}

int LevelController::Progression() const {
    if (_totalShooter == 0) return 0;
    // With 7 shooters at the start and 4 left, 3 / 7 * 100 is 42.86, reported as 43.
    const auto released = static_cast<float>(_totalShooter - std::ssize(_parts.shooters));
    return static_cast<int>(std::ceil(released / static_cast<float>(_totalShooter) * PERCENT));
}

int LevelController::GetPlayTime() const {
    return static_cast<int>(std::ceil(_playTime));
}

void LevelController::SetBeltController(BeltController& belt) {
    _splineController = belt.SplineController();
    SetData();
}

void LevelController::SetData() {
    _isInitialize = true;
    _listTarget.clear();
    // A level that is set up before its belt starts has not been told of the routes.
    if (!_splineController) _splineController = Self().GetInChildren<tindrel::SplineController>();
    if (_splineController) _splineController->SetData(*this);
    _pendingBulletsByColor.clear();
    GetBound();
    // A snapshot: ReleaseShooter() shrinks the vector later, while this divisor has to stay.
    _totalShooter = static_cast<int>(_parts.shooters.size());
    EventManager::OnUpdateProgression->Raise();
    EventManager::OnUseBooster->Subscribe(this, &LevelController::OnUseBooster);
}

void LevelController::GetBound() const {
    const Ref<CameraController> camera = CameraController::Instance();
    camera->KeepInView(_parts.board);
    // A level that sets `isResizeCamera` must supply both `bound` and the grid, as neither is
    // checked here.
    if (_parts.isResizeCamera) {
        camera->SetSizeCamera(_parts.bound->WorldBounds(), _parts.gridController->GetMaxShootersInColumn());
    } else {
        camera->ResetPosCamera(CameraController::TALL_BOARD);
    }
}

void LevelController::AddTarget(BlockRowController& row) {
    if (row.IsBeingShoot() || std::ranges::count(_listTarget, &row, &Ref<BlockRowController>::Get) > 0) return;
    _listTarget.emplace_back(row);
    // Raised once the row is listed, because the shooters' handlers search that list for a match.
    EventManager::OnCheckShoot->Raise();
}

void LevelController::RemoveTarget(BlockRowController& row) {
    std::erase(_listTarget, &row);
}

BlockRowController* LevelController::BlcokRowMatching(Configs::COLOR color) const {
    for (BlockRowController* row : _listTarget) {
        if (row && row->Color() == color) return row;
    }
    return nullptr;
}

void LevelController::ReleaseShooter(ShooterController& shooter) {
    std::erase(_parts.shooters, &shooter);
}

}  // namespace tindrel
