#pragma once

#include "data/belt_shape.h"
#include "data/level_file.h"

namespace tindrel {

/// A level in the making, with a copy of its belt that the designer may reshape. It need not be sound yet.
struct Design {
    /// An empty board.
    static Design Blank(const BeltShape& belt);
    static Design Of(const LevelFile& level, const BeltShape& belt);

    bool operator==(const Design&) const = default;

    /// Brings the rest in line after any change to the board: what lies off it or has lost its partner goes, and the
    /// belt gets two groups for each shooter. Groups that are still needed stay in their places.
    void Settle();

    /// Fills the loop, and shares the other rows evenly among the lanes.
    void ShareRows();

    void SetBelt(const BeltShape& shape);

    /// Replaces what stands on the element's cell.
    void Put(const LevelElement& element);
    void Erase(Cell cell);

    /// Whether a pair, a key or a lock can end there.
    bool CanTie(Cell cell) const;

    /// These say whether there was one.
    bool RemovePair(Cell end);
    bool RemoveLock(Cell end);

    /// Takes a group out, and puts it in so that it has the index `to`.
    void MoveGroup(int from, int to);

    /// 0 for the loop, then 1 and 2 for the lanes.
    int RouteOfGroup(int group) const;

    LevelFile level;
    BeltShape belt;

    /// What the designer asks for. A level with few rows uses less, and one without lanes has all rows on its loop.
    int loopRows = 0;
    int lanes = 0;
};

}  // namespace tindrel
