#pragma once

#include "data/grid_data.h"
#include "engine/render/material.h"
#include "engine/scene/component.h"

namespace tindrel {

class GridElement;

/// A key or a lock, on the element that carries it. The lock's element cannot be chosen until the key's has left the
/// board and the key has flown over.
class LockedElement final : public Component {
public:
    struct Parts {
        TypeLocked type = TypeLocked::KEY;
        Ref<GridElement> connectedShooter;  ///< The element with the other half.

        /// The key or the lock: a child, which `SetPosition` poses. Its `Skin` takes the colour; without one, every
        /// drawable of a key does, and the second of a lock. A key's `Animator` has `ClipNames::KEY`.
        Ref<Node> visualObject;
        Configs::COLOR colorEnum = Configs::COLOR::NONE;
    };

    LockedElement() = default;
    explicit LockedElement(Parts parts) : _parts(std::move(parts)) {}

    bool IsLocked() const { return _parts.type == TypeLocked::LOCK && _isLocked; }
    Configs::COLOR ColorEnum() const { return _parts.colorEnum; }
    GridElement* ConnectedShooter() const { return _parts.connectedShooter; }
    void SetConnectedShooter(GridElement* element);

    /// Sends a key to its lock. Nothing for a lock.
    void Unlock();

    /// A lock stands at (0, 0.25, 0.0067), at scale 1.2, turned by (45, 0, 0); a key at (-0.045, 0.221, -0.025), at
    /// scale 0.63, turned by (0, 55, 90).
    void SetPosition();
    void SetColorToVisual();
    const Material& GetColorFromEnum(Configs::COLOR color) const;

    // Authoring

    void Init(GridElement* connectedShooter, TypeLocked type, Configs::COLOR colorEnum);

    /// Makes the visual from the catalogue's "Element/Key" or "Element/Lock".
    void CreateObstacles();

private:
    void OnCreate() override;

    /// On the lock's part, when the key has turned in it.
    void Open();

    Parts _parts;
    bool _isLocked = true;
};

}  // namespace tindrel
