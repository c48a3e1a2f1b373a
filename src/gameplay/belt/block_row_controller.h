#pragma once

#include <vector>

#include "engine/scene/component.h"
#include "foundation/configs.h"

namespace tindrel {

class Block;
class BlockRowGroup;
class SplineContainer;
class SplineRounter;
class TriggerSensor;
class TriggerVolume;
class Tween;

/// A pooled row of five blocks, on the main route or in a lane. A full main row that enters the firing zone becomes a
/// target, and an emptied one that enters a lane's volume asks to be refilled.
///
/// An emptied row has no colour, and keeps its discarded blocks in its list until it is refilled or reset.
class BlockRowController final : public Component {
public:
    struct Parts {
        std::vector<Ref<Node>> listPos;  ///< Five empty children in order along x; the row travels along its +z.
        Ref<TriggerSensor> sensor;       ///< On the row's own node.
    };

    explicit BlockRowController(Parts parts) : _parts(std::move(parts)) {}

    bool IsEmpty = false;

    /// The row belongs to a hidden group, revealed or not. `SetIsHidden` changes the look.
    bool IsHidden = false;

    /// It lies in the pool.
    bool IsDiscard = false;

    /// It gives or receives the blocks of a refill.
    bool IsTransfering = false;

    /// The main row that this lane row is filling.
    Ref<BlockRowController> BlockRowTransfer;

    const std::vector<Ref<Node>>& ListPos() const { return _parts.listPos; }
    void SetListPos(std::vector<Ref<Node>> slots) { _parts.listPos = std::move(slots); }
    const std::vector<Ref<Block>>& ListBlock() const { return _listBlock; }
    bool IsMainRow() const { return _isMainRow; }

    Configs::COLOR Color() const { return _color; }

    /// With NONE, both drop a shooter's claim, and the first also empties the row.
    void SetColor(Configs::COLOR color);
    void UpdateColor(Configs::COLOR color);

    /// A shooter has claimed it. An empty row cannot be claimed.
    bool IsBeingShoot() const { return _isBeingShoot; }
    void SetIsBeingShoot(bool isBeingShoot);

    BlockRowGroup* Group() const { return _group; }
    void SetGroup(BlockRowGroup* group);
    void SetParentRoute(SplineRounter& route);

    /// Fills the row with blocks and puts it on a route; `time` is its place on the spline.
    void SetData(float time, Configs::COLOR color, bool isMainRow, SplineContainer& spline, SplineRounter& parent,
                 bool isHidden);
    void ResetData();
    void SetTimeAnimate(float time, SplineContainer& spline);

    void SetIsHidden(bool isHidden);
    void ActiveHightlight(bool isActive);

    /// Reveals the hidden group that the row is part of, if any.
    void RevealGroup();

    /// The end of a refill: takes over the blocks of a lane row, which goes back to the pool.
    void FillNewData(BlockRowController& data);

    /// The blocks have left, into the belt or by a super shot. A lane moves up behind its row.
    void OnBlocksTransferred();

    /// The tween that moves the row up its lane. It replaces the one before.
    void SetShift(Tween* shift);

    /// A lane row has reached that place on its spline; 0 is the front.
    void UpdateStartOffset(float newOffset);
    void CheckUnlockHidenBlock(float offset);

private:
    void OnCreate() override;
    void OnDisable() override { SetShift(nullptr); }

    void OnTriggerEnter(TriggerVolume& volume);
    void OnTriggerExit(TriggerVolume& volume);

    Parts _parts;
    std::vector<Ref<Block>> _listBlock;
    Configs::COLOR _color = Configs::COLOR::NONE;
    bool _isMainRow = true;
    bool _isBeingShoot = false;
    Ref<SplineRounter> _parentRoute;
    Ref<BlockRowGroup> _group;
    Ref<Tween> _shift;
};

}  // namespace tindrel
