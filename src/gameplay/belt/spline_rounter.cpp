/*
 * Spawns a route's rows from the level's shared colour list and keeps a lane packed as rows leave
 * it. Both setup methods reset through Begin, then draw entries from NextEntry and pass them to
 * SpawnRow, whose increment of _indexSpawnRoute advances the walk. In a lane,
 * ShiftBlockRowsForward later moves rows into the slots recorded at setup and has FillSideRoute
 * append another. Row numbers build on the CountRow of earlier routes, so the main route is set up
 * first, then the lanes in order.
 */
#include "gameplay/belt/spline_rounter.h"

#include <fmt/format.h>

#include "engine/spline/spline.h"
#include "engine/tween/tweens.h"
#include "gameplay/belt/block_row_controller.h"
#include "gameplay/belt/block_row_group.h"
#include "gameplay/belt/block_transfer_manager.h"
#include "gameplay/belt/spline_controller.h"
#include "gameplay/belt/spline_movement_manager.h"
#include "gameplay/flow/asset_manager.h"
#include "gameplay/flow/level_controller.h"
#include "gameplay/flow/loaded_level.h"

namespace tindrel {
namespace {

constexpr int GROUP_ROWS = Configs::MAX_BLOCK_ROW_IN_GROUP;
constexpr float FAR_END = 1;

}  // namespace

void SplineRounter::Begin(const LevelController& level, int countRow) {
    CountRow = countRow;
    _normalizedPositions.clear();
    _startIndexSpawn = GetFirstIndexSpawn(level);
}

int SplineRounter::GetFirstIndexSpawn(const LevelController& level) const {
    // With 40 rows on the main route and lanes of 12 and 15, lane 2 starts at row 67.
    if (_parts.isMainRoute) return 0;
    const SplineController& routes = *level.SplineController();
    int first = routes.MainRoute()->CountRow;
    for (int lane = 0; lane < _routeIndex; ++lane) first += routes.SidesRoute()[lane]->CountRow;
    return first;
}

void SplineRounter::SetData(LevelController& level, int countRow, int index) {
    // Stored before Begin, which numbers a lane's rows by it. A negative index leaves it as it is.
    if (index >= 0) _routeIndex = index;
    Begin(level, countRow);
    while (const BulletData* entry = NextEntry(level)) {
        // Four rows land at 0, 0.25, 0.5 and 0.75; 1 is left out because on a loop it is the same
        // point as 0. A countRow of 0 never reaches this division, as NextEntry returns null
        // first.
        _normalizedPositions.push_back(static_cast<float>(_indexSpawnRoute) / static_cast<float>(countRow));
        SpawnRow(*entry, _normalizedPositions.back());
    }
}

void SplineRounter::SetDataForSidesBlock(LevelController& level, int countRow, int index) {
    _routeIndex = index;
    Begin(level, countRow);
    // The groups must exist before the first SpawnRow, which looks its row up in them.
    SetDataGroupBlockRow(level);

    const float spacing = Configs::SIZE_BALL / SplineContainer().CalculateLength();
    while (const BulletData* entry = NextEntry(level)) {
        const float t = spacing * static_cast<float>(_indexSpawnRoute);
        // On a spline four balls long the slots are 0, 0.25, 0.5 and 0.75, and a fifth row would
        // fall on the end. Rows left over wait for FillSideRoute.
        if (t >= FAR_END) break;
        _normalizedPositions.push_back(t);
        SpawnRow(*entry, t);
    }
}

void SplineRounter::SetDataGroupBlockRow(const LevelController& level) {
    _blockRowGroups.clear();
    const std::vector<BulletData>& colors = level.ListColorSpawn();
    // A lane of 12 rows that starts at row 25 ends at row 36, so it touches entries 2 and 3. The
    // second bound keeps the index inside a colour list that is too short or empty.
    const int last = std::min((_startIndexSpawn + CountRow - 1) / GROUP_ROWS, static_cast<int>(colors.size()) - 1);
    for (int index = _startIndexSpawn / GROUP_ROWS; index <= last; ++index) {
        if (!colors[index].IsHidden) continue;
        BlockRowGroup& group = AssetManager::Instance()->GetBlockRowGroup(Self());
        group.Self().Name = fmt::format("BlockRowGroup_{}_{}", _routeIndex, index);
        group.SetHidden(true);
        _blockRowGroups[index] = group;
    }
}

int SplineRounter::NextGroupIndex() const {
    return (_startIndexSpawn + _indexSpawnRoute) / GROUP_ROWS;
}

const BulletData* SplineRounter::NextEntry(const LevelController& level) const {
    const std::vector<BulletData>& colors = level.ListColorSpawn();
    const bool isUsedUp = _indexSpawnRoute >= CountRow || NextGroupIndex() >= std::ssize(colors);
    return isUsedUp ? nullptr : &colors[NextGroupIndex()];
}

void SplineRounter::SpawnRow(const BulletData& entry, float t) {
    BlockRowController& row = AssetManager::Instance()->GetBallRow(Self());
    row.SetData(t, entry.Color, _parts.isMainRoute, SplineContainer(), *this, entry.IsHidden);
    row.Self().SetActive(true);
    row.SetParentRoute(*this);

    // The lookup comes before the increment below, since NextGroupIndex depends on the count. A
    // row that arrives after its group was revealed must drop the hidden state that its entry gave
    // it in SetData.
    if (const auto group = _blockRowGroups.find(NextGroupIndex()); group != _blockRowGroups.end()) {
        if (group->second->IsHidden()) {
            group->second->AddRow(&row);
        } else {
            row.SetIsHidden(false);
        }
    }
    if (!_parts.isMainRoute) BlockTransferManager::Instance()->RegisterSideRow(&row, _routeIndex);
    _splineInstances.emplace_back(row);
    ++_indexSpawnRoute;
}

void SplineRounter::ShiftBlockRowsForward(BlockRowController& transferredRow) {
    const auto place = std::ranges::find(_splineInstances, &transferredRow, &Ref<BlockRowController>::Get);
    if (_parts.isMainRoute || place == _splineInstances.end()) return;

    const std::size_t vacated = place - _splineInstances.begin();
    _splineInstances.erase(place);
    // If row 1 of five leaves, the old rows 2 to 4 take slots 1 to 3. The refill comes afterwards,
    // so the new row is not moved in this pass.
    for (std::size_t slot = vacated; slot < _splineInstances.size(); ++slot) {
        MoveBlockRowToPosition(*_splineInstances[slot], _normalizedPositions[slot]);
    }
    FillSideRoute();
}

void SplineRounter::MoveBlockRowToPosition(BlockRowController& row, float t) const {
    Node& node = row.Self();
    // The start is wherever the row is now, so a shift that begins during another carries on
    // without a jump. The row goes straight to its slot, not along the spline.
    const SplineCache::Pose from{node.Position(), node.Rotation()};
    const SplineCache::Pose to{SplineContainer().EvaluatePosition(t),
                               LookRotation(SplineContainer().EvaluateTangent(t))};
    const auto show = [&node, from, to](float progress) {
        const SplineCache::Pose pose = from.Toward(to, progress);
        node.SetPose(pose.position, pose.rotation);
    };
    const float seconds = SplineMovementManager::Instance()->AtBeltSpeed(_parts.moveTransitionDuration);
    row.SetShift(&Tweens::Progress(node, seconds, show).SetEase(Ease::LINEAR).OnComplete(&row, [&row, t] {
        row.UpdateStartOffset(t);
    }));
}

void SplineRounter::FillSideRoute() {
    LevelController* level = LoadedLevel();
    if (_parts.isMainRoute || !level) return;
    // Each pass either cancels a row or spawns one and stops. If the level consumes rows 20 and
    // 21, row 22 is the one that appears, at the far end. Cancelled rows must be counted too, or
    // the later ones would read the wrong colour entry.
    while (const BulletData* entry = NextEntry(*level)) {
        if (!level->TryConsumeBlockRow(entry->Color)) {
            SpawnRow(*entry, FAR_END);
            return;
        }
        ++_indexSpawnRoute;
    }
}

}  // namespace tindrel
