#pragma once

#include <deque>
#include <map>

#include "foundation/singleton.h"

namespace tindrel {

class BlockRowController;

/// Feeds the belt from its lanes. It pairs each lane's front row with an emptied main row inside that lane's volume,
/// and sends the blocks across. Lanes are independent of each other.
class BlockTransferManager final : public Singleton<BlockTransferManager> {
public:
    /// A lane has spawned a row at its back.
    void RegisterSideRow(BlockRowController* sideRow, int routeIndex);

    /// An emptied main row has entered the lane's volume.
    void RegisterEmptyRow(BlockRowController& emptyRow, int indexRoute);

    /// It has left again, and waits no longer.
    void RemoveElementInListMainRow(BlockRowController& row);

    /// A super shot has let go of a lane's row: each lane looks again for a row to give to those waiting at it.
    void ServeWaitingRows();

    void ClearAll() { _lanes.clear(); }

private:
    struct Lane {
        std::deque<Ref<BlockRowController>> sideRows;       ///< The front row first.
        std::deque<Ref<BlockRowController>> emptyMainRows;  ///< In their order of entry.
    };

    void TryTransferBlocks(int indexRoute);
    BlockRowController* GetNextAvailableSideRow(int indexRoute);
    void TransferBlocksRoutine(BlockRowController& from, BlockRowController& to, int indexRoute);
    void CompleteTransfer(BlockRowController* from, BlockRowController* to, bool success, int indexRoute);
    void CloseIfExhausted(int indexRoute);

    std::map<int, Lane> _lanes;
};

}  // namespace tindrel
