/*
 * Finds the rows that a super shot of one colour can take, and keeps account of bullets that met
 * no row. Both queries walk the routes through ForEachFullRow() and differ in whether rows under
 * fire count and in the order they return. The surplus bullets add up by colour until
 * TryConsumeBlockRow() trades a row's worth of them.
 */
#include "data/level_file.h"
#include "gameplay/belt/block_row_controller.h"
#include "gameplay/belt/spline_controller.h"
#include "gameplay/belt/spline_rounter.h"
#include "gameplay/flow/level_controller.h"

namespace tindrel {
namespace {

using Configs::COLOR;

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
        // Main rows M1, M2 followed by lane rows A1, A2 give M1, A1, A2, M2. An empty list has no
        // last entry to go before, hence the separate case.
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
    // With 3 and then 4 bullets added, the 7 pending pay for one row of five and leave 2; the next
    // call returns false and takes nothing.
    if (PendingBullets(color) < LevelFile::BLOCKS_PER_ROW) return false;
    _pendingBulletsByColor[color] -= LevelFile::BLOCKS_PER_ROW;
    return true;
}

}  // namespace tindrel
