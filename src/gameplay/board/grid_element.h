#pragma once

#include "data/grid_data.h"
#include "data/level_file.h"
#include "engine/scene/component.h"

namespace tindrel {

class ConnectedShooter;
class GridController;
class LevelController;
class LockedElement;
class ShooterController;

/// What stands on one cell of the board. Its node is unturned, at scale 1, and has a `BoxCollider` on it or below it
/// for taps. A shooter's node also carries its `ShooterController`, and perhaps a pair part and a key or lock.
class GridElement : public Component {
public:
    /// It keeps the cell after it has left the board. A shooter's has its colour.
    GridData gridData;

    /// Which kind of element it is, fixed when it is made; tools and tutorials ask this and not its type.
    ElementKind Kind() const { return _kind; }

    /// Whether its kind lets it be chosen now, whatever the path and the deck.
    virtual bool CanSelected() const = 0;

    /// Shows the player why a tap did not take it: the shooter's lock look when it has no way out or a key holds it,
    /// its no-space look when the deck is full. A kind whose own look says why shows that instead.
    virtual void ShowRefusal();

    /// These are null when the node has no such part.
    ShooterController* Shooter() const;
    tindrel::ConnectedShooter* ConnectedShooter() const { return _connectedShooter; }
    tindrel::LockedElement* LockedElement() const { return _lockedElement; }
    void SetConnectShooter(tindrel::ConnectedShooter* part);

    /// The element that a tap on this one moves first.
    GridElement& ChooseElement();

    bool IsLockByConnectedElement() const;
    bool IsLockedByKey() const;
    bool CanMoveOutBoth() const;
    void UnlockByKey();

    /// The grid of the level that it is part of; null outside a level, where every element counts as free.
    GridController* Grid() const;
    bool HasOwnPath() const;

    /// Its own, or its partner's.
    bool HasPath() const { return HasOwnPath() || CanMoveOutBoth(); }

    /// Whether a tap would take it, room in the deck aside: its kind allows it, it has a way out, and neither a key nor
    /// its pair holds it. A shooter looks awake exactly while this holds.
    bool IsChoosable() const;

    /// False in a tunnel's queue, and from the moment it leaves for the deck.
    bool IsOnBoard() const;

protected:
    explicit GridElement(ElementKind kind) : _kind(kind) {}

    void OnCreate() override;

private:
    ElementKind _kind;
    Ref<tindrel::ConnectedShooter> _connectedShooter;
    Ref<tindrel::LockedElement> _lockedElement;
    mutable Ref<LevelController> _level;  ///< Found when first needed.
};

}  // namespace tindrel
