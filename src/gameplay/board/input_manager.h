#pragma once

#include <optional>
#include <unordered_map>

#include "engine/scene/node.h"
#include "foundation/configs.h"
#include "foundation/singleton.h"

namespace tindrel {

class BoxCollider;
class Camera;
class GridElement;

/// Turns a tap on the board into a move, or into the use of an armed booster. It reads at most one tap a frame, and
/// none that lands on the user interface.
class InputManager final : public Singleton<InputManager>, public PerFrame {
public:
    struct Parts {
        Ref<Camera> raycastCamera;   ///< Empty for the main camera.
        LayerMask elementLayer = 0;  ///< 0 for every layer but `Layers::IGNORE_RAYCAST`.
        float maxRayDistance = 500;
    };

    InputManager() = default;
    explicit InputManager(Parts parts) : _parts(std::move(parts)) {}

    /// After every tap that went through the move rule, accepted or not.
    static inline PerRun<Event<GridElement*>> OnGridElementClicked;
    Ref<GridElement> LastSelectedElement;

    bool AllowClick = false;

    void HandleElementClick(GridElement& element);

    /// With `isMoveShooter` only a shooter without a way out is moved, and a move booster is spent.
    void HandleNormalClick(GridElement& element, bool isMoveShooter);
    void HandleSuperBooster(GridElement& element);

    /// It holds a deck slot, or is jumping into one.
    static bool IsShooterInDeck(const GridElement* element);

    /// Whether the move rule would take that element now.
    static bool IsAccepted(const GridElement& element, bool isMoveShooter);

    /// The element under that point of the screen, or null.
    GridElement* TryRaycastElement(Vec2 screenPos);
    void ClearElementCache() { _colliderToElementCache.clear(); }

private:
    void OnUpdate() override;

    static std::optional<Vec2> TryGetPointerDown();
    static bool IsPointerOverUI(Vec2 screenPosition);

    Parts _parts;

    /// A collider dies with its element, so the entry of an address that is used again reads as empty.
    std::unordered_map<const BoxCollider*, Ref<GridElement>> _colliderToElementCache;
};

}  // namespace tindrel
