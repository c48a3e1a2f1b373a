#pragma once

#include "engine/core/math.h"
#include "engine/scene/component.h"

namespace tindrel {

class GridElement;
class LinkController;
struct GridData;

/// Sits on each of the two elements of a linked pair, which leave the board together or not at all.
class ConnectedShooter final : public Component {
public:
    static constexpr int SLOTS_NEEDED = 2;

    struct Parts {
        Ref<GridElement> connectedShooter;  ///< The other element.
        Ref<LinkController> link;           ///< The same for both; `LinkController::SetDataLink` also sets it.
    };

    explicit ConnectedShooter(Parts parts) : _parts(std::move(parts)) {}

    /// Its element is already on its way, so the partner's move must not pull it.
    bool IsMovingOut = false;

    GridElement* ConnectedElement() const { return _parts.connectedShooter; }
    LinkController* Link() const { return _parts.link; }
    void SetLink(LinkController* link);

    /// The pair can move, and the deck has room for two.
    bool CanSelected() const;

    /// Both kinds allow it, and one of the two has a way out.
    bool CanMoveOutBoth() const;

    /// The one in the smaller column, or else the partner.
    GridElement& FirstGridElement() const;

    void ActiveLink();

private:
    void OnStart() override;
    void OnDisable() override { StopListening(); }
    void HandleElementMovedOut(const GridData& data, Vec3 position);

    GridElement& Element() const;
    void StopListening();

    Parts _parts;
};

}  // namespace tindrel
