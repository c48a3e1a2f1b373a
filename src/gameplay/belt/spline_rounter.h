#pragma once

#include <map>
#include <vector>

#include "engine/scene/component.h"

namespace tindrel {

class BlockRowController;
class BlockRowGroup;
class LevelController;
class SplineContainer;
struct BulletData;

/// One route of the belt and the rows on it, which become its children. The main route spreads all its rows evenly
/// round its loop. A lane holds as many as fit, packed toward its front, and spawns the rest one by one as it moves up.
///
/// The level's rows are numbered through the main route and then each lane; every ten share an entry of its colours.
class SplineRounter final : public Component {
public:
    struct Parts {
        bool isMainRoute = false;
        Ref<tindrel::SplineContainer> splineContainer;  ///< A lane's spline starts at its front.
        float moveTransitionDuration = 0.75f;           ///< Of a lane's move up, at belt speed 1.
    };

    explicit SplineRounter(Parts parts) : _parts(std::move(parts)) {}

    /// The rows that this route holds over the whole level.
    int CountRow = 0;

    tindrel::SplineContainer& SplineContainer() const { return *_parts.splineContainer; }
    tindrel::SplineContainer& GetSplineContainer() const { return SplineContainer(); }

    /// The rows on the route now, front first.
    const std::vector<Ref<BlockRowController>>& SplineInstances() const { return _splineInstances; }

    /// The hidden groups, by their index in the level's colours.
    const std::map<int, Ref<BlockRowGroup>>& BlockRowGroups() const { return _blockRowGroups; }

    /// The level's numbers of the rows still to be spawned: from the first up to but not including the second.
    std::pair<int, int> RowsToCome() const {
        return {_startIndexSpawn + _indexSpawnRoute, _startIndexSpawn + CountRow};
    }

    /// `index` is the lane's, or -1 for the main route.
    void SetData(LevelController& level, int countRow, int index);
    void SetDataForSidesBlock(LevelController& level, int countRow, int index);

    /// Takes a row out of a lane, moves up those behind it and spawns the next.
    void ShiftBlockRowsForward(BlockRowController& transferredRow);
    void FillSideRoute();

private:
    void Begin(const LevelController& level, int countRow);
    int GetFirstIndexSpawn(const LevelController& level) const;
    void SetDataGroupBlockRow(const LevelController& level);

    /// The colour entry of the next row; null when the route or the level's colours are used up.
    const BulletData* NextEntry(const LevelController& level) const;
    int NextGroupIndex() const;
    void SpawnRow(const BulletData& entry, float t);
    void MoveBlockRowToPosition(BlockRowController& row, float t) const;

    Parts _parts;
    std::vector<float> _normalizedPositions;  ///< A lane's slots.
    std::vector<Ref<BlockRowController>> _splineInstances;
    std::map<int, Ref<BlockRowGroup>> _blockRowGroups;
    int _indexSpawnRoute = 0;  ///< Rows spawned or cancelled so far.
    int _routeIndex = 0;
    int _startIndexSpawn = 0;
};

}  // namespace tindrel
