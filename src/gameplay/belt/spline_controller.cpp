/*
 * Fills the belt's routes for a level, and slides the whole belt in and out by moving the parent
 * of its own node. Lanes, their colliders and the level's side row counts are matched by index.
 */
#include "gameplay/belt/spline_controller.h"

#include <numeric>

#include "engine/scene/node.h"
#include "engine/tween/tweens.h"
#include "gameplay/belt/spline_movement_manager.h"
#include "gameplay/belt/spline_rounter.h"
#include "gameplay/flow/level_controller.h"

namespace tindrel {
namespace {

constexpr int NO_LANE = -1;
constexpr float OFF_SCREEN_Z = -2.5f;
constexpr float MOVE_IN_SECONDS = 1;
constexpr float MOVE_IN_DELAY = 3;
constexpr float MOVE_OUT_SECONDS = 0.75f;

}  // namespace

void SplineController::SetData(LevelController& level) {
    const std::vector<int>& sideRows = level.Data().CountSideRows;
    // Side counts of 20 and 30 without any lane add 50 rows to the main route.
    const int rowsWithoutLane = _parts.sidesRoute.empty() ? std::accumulate(sideRows.begin(), sideRows.end(), 0) : 0;
    _parts.mainRoute->SetData(level, level.Data().CountMainRow + rowsWithoutLane, NO_LANE);
    // Follows the main route's SetData, because the number of arrows depends on the rows
    // registered as moving by then.
    SplineMovementManager::Instance()->SpawnArrow(&_parts.mainRoute->SplineContainer());

    for (std::size_t lane = 0; lane < std::min(_parts.sidesRoute.size(), sideRows.size()); ++lane) {
        _parts.sidesRoute[lane]->SetDataForSidesBlock(level, sideRows[lane], static_cast<int>(lane));
        _parts.sideCollider.at(lane)->SetActive(true);
    }
}

void SplineController::DisableColider(int index) {
    // An index outside the colliders, such as NO_LANE, is ignored.
    if (index >= 0 && index < std::ssize(_parts.sideCollider)) _parts.sideCollider[index]->SetActive(false);
}

void SplineController::MoveBelt() {
    Node& belt = *Self().Parent();
    // Moved away at once, so that the belt is out of sight during the delay; it then slides in
    // from second 3 to second 4.
    belt.SetLocalPosition({0, 0, OFF_SCREEN_Z});
    Tweens::MoveLocal(belt, Axis::Z, 0, MOVE_IN_SECONDS).SetDelay(MOVE_IN_DELAY);
}

void SplineController::MoveOutBelt(Callback callback) {
    // With nothing to slide away, the win must not wait for it.
    Node* belt = Self().Parent();
    if (!belt) return CallIfSet(callback);
    Tweens::MoveLocal(*belt, Axis::Z, OFF_SCREEN_Z, MOVE_OUT_SECONDS)
        .SetEase(Ease::IN_OUT_BACK)
        .OnComplete(this, std::move(callback));
}

}  // namespace tindrel
