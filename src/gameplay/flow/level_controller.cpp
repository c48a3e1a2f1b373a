#include "gameplay/flow/level_controller.h"

#include <cmath>

#include "engine/core/time.h"
#include "engine/render/model.h"
#include "foundation/event_manager.h"
#include "gameplay/belt/belt_controller.h"
#include "gameplay/belt/block_row_controller.h"
#include "gameplay/belt/spline_controller.h"
#include "gameplay/belt/spline_rounter.h"
#include "gameplay/board/grid_controller.h"
#include "gameplay/board/normal_shooter.h"
#include "gameplay/board/tunel.h"
#include "gameplay/flow/camera_controller.h"
#include "gameplay/shooter/shooter_controller.h"

namespace tindrel {
namespace {

using Configs::COLOR;

constexpr int FIXED_CAMERA_COLUMN = 6;
constexpr float GRID_Z = 0.85f;

bool IsFullRowOf(const BlockRowController* row, COLOR color) {
    return row && !row->IsEmpty && row->Color() == color && !row->IsDiscard && !row->IsTransfering;
}

/// Visits the main route's rows of that colour, then each lane's.
template <class Visitor>
void ForEachFullRow(const SplineController* routes, COLOR color, const Visitor& visit) {
    if (!routes) return;
    const auto visitRoute = [&](const SplineRounter* route) {
        if (!route) return;
        for (BlockRowController* row : route->SplineInstances()) {
            if (IsFullRowOf(row, color)) visit(*row);
        }
    };
    visitRoute(routes->MainRoute());
    for (const SplineRounter* lane : routes->SidesRoute()) visitRoute(lane);
}

}  // namespace

LevelController::LevelController(Parts parts) : _parts(std::move(parts)) {}

void LevelController::OnUpdate() {
    if (_isPlaying) _playTime += Time::Delta();
}

void LevelController::OnDisable() {
    EventManager::OnUseBooster->Unsubscribe(this);
    StopAllRoutines();
}

int LevelController::Progression() const {
    if (_totalShooter == 0) return 0;
    const auto released = static_cast<float>(_totalShooter - std::ssize(_parts.shooters));
    return static_cast<int>(std::ceil(released / static_cast<float>(_totalShooter) * 100));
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
    FitCamera();
    _totalShooter = static_cast<int>(_parts.shooters.size());
    EventManager::OnUpdateProgression->Raise();
    EventManager::OnUseBooster->Subscribe(this, &LevelController::OnUseBooster);
}

void LevelController::FitCamera() const {
    const Ref<CameraController> camera = CameraController::Instance();
    if (_parts.isResizeCamera) {
        camera->SetSizeCamera(_parts.bound->WorldBounds(), _parts.gridController->GetMaxShootersInColumn());
    } else {
        camera->ResetPosCamera(FIXED_CAMERA_COLUMN);
    }
}

void LevelController::AddTarget(BlockRowController& row) {
    if (row.IsBeingShoot() || std::ranges::count(_listTarget, &row, &Ref<BlockRowController>::Get) > 0) return;
    _listTarget.emplace_back(row);
    EventManager::OnCheckShoot->Raise();
}

void LevelController::RemoveTarget(BlockRowController& row) {
    std::erase(_listTarget, &row);
}

BlockRowController* LevelController::BlcokRowMatching(COLOR color) const {
    for (BlockRowController* row : _listTarget) {
        if (row && row->Color() == color) return row;
    }
    return nullptr;
}

void LevelController::ReleaseShooter(ShooterController& shooter) {
    std::erase(_parts.shooters, &shooter);
}

LevelController::Rows LevelController::GetAllRowsByColor(COLOR color) const {
    Rows rows;
    ForEachFullRow(_splineController, color, [&rows](BlockRowController& row) {
        if (!row.IsBeingShoot()) rows.emplace_back(row);
    });
    return rows;
}

LevelController::Rows LevelController::GetSecondAllRowsByColor(COLOR color) const {
    Rows rows;
    ForEachFullRow(_splineController, color, [&rows](BlockRowController& row) {
        rows.emplace(row.IsMainRow() || rows.empty() ? rows.end() : rows.end() - 1, row);
    });
    return rows;
}

void LevelController::AddPendingBullets(COLOR color, int count) {
    _pendingBulletsByColor[color] += count;
}

int LevelController::PendingBullets(COLOR color) const {
    const auto pending = _pendingBulletsByColor.find(color);
    return pending == _pendingBulletsByColor.end() ? 0 : pending->second;
}

bool LevelController::TryConsumeBlockRow(COLOR color) {
    if (PendingBullets(color) < LevelFile::BLOCKS_PER_ROW) return false;
    _pendingBulletsByColor[color] -= LevelFile::BLOCKS_PER_ROW;
    return true;
}

void LevelController::CollectAllShooters() {
    std::vector<Ref<ShooterController>> queued;
    for (const Tunel* tunnel : Self().GetAllInChildren<Tunel>(Node::Search::ALL)) {
        for (const NormalShooter* element : tunnel->Shooters) {
            if (element && element->Shooter()) queued.emplace_back(element->Shooter());
        }
    }

    _parts.shooters.clear();
    for (ShooterController* shooter : Self().GetAllInChildren<ShooterController>(Node::Search::ALL)) {
        const bool isQueued = std::ranges::count(queued, shooter, &Ref<ShooterController>::Get) > 0;
        if (!isQueued && !shooter->Self().GetInParents<Tunel>()) _parts.shooters.emplace_back(shooter);
    }
    _parts.shooters.insert(_parts.shooters.end(), queued.begin(), queued.end());
}

void LevelController::GenerateColorsFromShooters() {
    _parts.listColor.clear();
    for (const ShooterController* shooter : _parts.shooters) {
        _parts.listColor.insert(_parts.listColor.end(), LevelFile::GROUPS_PER_SHOOTER, {shooter->Color(), false});
    }
}

void LevelController::GetGridControllerAndSetLocalZ() {
    _parts.gridController = Self().GetInChildren<tindrel::GridController>(Node::Search::ALL);
    if (!_parts.gridController) return;
    Node& grid = _parts.gridController->Self();
    grid.SetLocalPosition({grid.LocalPosition().x, grid.LocalPosition().y, GRID_Z});
}

}  // namespace tindrel
