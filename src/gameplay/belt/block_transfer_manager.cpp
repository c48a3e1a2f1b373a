/*
 * Pairs rows that have blocks with rows that need them, one lane at a time. Every attempt goes
 * through TryTransferBlocks, whether it starts from a row entering a volume, from ServeWaitingRows
 * or from a finished transfer. The blocks then travel on their own, and the last to arrive calls
 * CompleteTransfer, which fills the main row and tries the lane again.
 */
#include "gameplay/belt/block_transfer_manager.h"

#include <memory>

#include "gameplay/belt/block.h"
#include "gameplay/belt/block_row_controller.h"
#include "gameplay/belt/spline_controller.h"
#include "gameplay/flow/game_controller.h"
#include "gameplay/flow/level_controller.h"
#include "gameplay/flow/loaded_level.h"

namespace tindrel {
namespace {

constexpr float BLOCK_DELAY_INTERVAL = 0.02f;

bool HasNothingToGive(const BlockRowController* row) {
    return !row || row->IsEmpty || row->ListBlock().empty();
}

/// The other lane may have seen to it since it was queued.
bool NeedsNoRefill(const BlockRowController* row) {
    return !row || !row->IsEmpty || row->IsTransfering;
}

}  // namespace

void BlockTransferManager::RegisterSideRow(BlockRowController* sideRow, int routeIndex) {
    if (sideRow && !sideRow->IsEmpty) _lanes[routeIndex].sideRows.emplace_back(sideRow);
}

void BlockTransferManager::RegisterEmptyRow(BlockRowController& emptyRow, int indexRoute) {
    if (!emptyRow.IsMainRow() || !emptyRow.IsEmpty) return;
    Lane& lane = _lanes[indexRoute];
    lane.emptyMainRows.emplace_back(emptyRow);
    // With no rows in the lane the main row just waits; a try now could end in CloseIfExhausted
    // and switch the lane's volume off.
    if (!lane.sideRows.empty()) TryTransferBlocks(indexRoute);
}

// From every lane: one whose volume was switched off never hears of the rows that were inside it.
void BlockTransferManager::RemoveElementInListMainRow(BlockRowController& row) {
    for (auto& [index, lane] : _lanes) std::erase(lane.emptyMainRows, &row);
}

void BlockTransferManager::ServeWaitingRows() {
    for (auto& [index, lane] : _lanes) {
        if (!lane.emptyMainRows.empty()) TryTransferBlocks(index);
    }
}

void BlockTransferManager::TryTransferBlocks(int indexRoute) {
    auto& waiting = _lanes[indexRoute].emptyMainRows;
    std::erase_if(waiting, NeedsNoRefill);
    if (waiting.empty()) return;
    BlockRowController* from = GetNextAvailableSideRow(indexRoute);
    if (!from) return;

    // Taken from the queue only once a giver is found, so a failed try leaves the main row its
    // turn.
    BlockRowController& to = *waiting.front();
    waiting.pop_front();
    TransferBlocksRoutine(*from, to, indexRoute);
}

BlockRowController* BlockTransferManager::GetNextAvailableSideRow(int indexRoute) {
    CloseIfExhausted(indexRoute);
    auto& rows = _lanes[indexRoute].sideRows;
    while (!rows.empty() && HasNothingToGive(rows.front())) rows.pop_front();

    // The lane waits while a super shot has claimed its front row.
    if (rows.empty() || rows.front()->IsBeingShoot()) return nullptr;
    BlockRowController* front = rows.front();
    rows.pop_front();
    return front;
}

void BlockTransferManager::TransferBlocksRoutine(BlockRowController& from, BlockRowController& to, int indexRoute) {
    from.BlockRowTransfer = to;
    // The main row stays IsEmpty during the flight, so this flag alone makes NeedsNoRefill reject
    // it in another lane's queue.
    from.IsTransfering = to.IsTransfering = true;
    from.RevealGroup();

    const auto& blocks = from.ListBlock();
    const auto& slots = to.ListPos();
    // The counter is shared by all copies of the callback. With five blocks in flight it starts at
    // 5, and the fifth arrival completes the transfer.
    const Callback onArrival = [this, indexRoute, from = Ref<BlockRowController>(from),
                                to = Ref<BlockRowController>(to),
                                flying = std::make_shared<std::size_t>(blocks.size())] {
        if (--*flying == 0) CompleteTransfer(from, to, true, indexRoute);
    };
    for (std::size_t i = 0; i < std::min(blocks.size(), slots.size()); ++i) {
        if (!blocks[i]) continue;
        // With five of each, block 0 heads for slot 4 with no delay, and block 4 for slot 0 with a
        // delay of 0.08. FillNewData lists the blocks in the same reversed order, and the two must
        // agree.
        blocks[i]->SetTarget(*slots[slots.size() - 1 - i], to, BLOCK_DELAY_INTERVAL * static_cast<float>(i), onArrival);
    }
    // Runs at the start of the flight, so the lane need not wait for the arrivals. The row's list
    // is left alone, as FillNewData still needs it.
    from.OnBlocksTransferred();
}

void BlockTransferManager::CompleteTransfer(BlockRowController* from, BlockRowController* to, bool success,
                                            int indexRoute) {
    if (success && from && to) {
        to->FillNewData(*from);
        if (GameController::Instance()->CountRowEmpty() == 0) LoadedLevel()->CheckLoseCondition();
    }
    if (success) CloseIfExhausted(indexRoute);
    TryTransferBlocks(indexRoute);
}

void BlockTransferManager::CloseIfExhausted(int indexRoute) {
    const LevelController* level = LoadedLevel();
    if (level && _lanes[indexRoute].sideRows.empty()) level->SplineController()->DisableColider(indexRoute);
}

}  // namespace tindrel
