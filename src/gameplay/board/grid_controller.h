#pragma once

#include <map>
#include <vector>

#include "data/grid_data.h"
#include "engine/scene/world.h"
#include "gameplay/board/move_out_search.h"

namespace tindrel {

class GridElement;
class QueueElement;
class ShooterController;

/// A level's board and deck. It knows which elements have a way out, moves them into the deck, lets one shooter of a
/// colour fire at a time, and sends spent shooters off. Its node holds the board's elements and slides with the intro.
class GridController final : public Component {
public:
    struct Parts {
        Template<QueueElement> deckTemplate;  ///< For a slot that is added in play.
        Ref<Node> holderDeck;                 ///< The parent of such a slot: unscaled, in the middle of the deck.
    };

    explicit GridController(Parts parts) : _parts(std::move(parts)) {}

    /// What stands on the board now, walls and tunnels too. The template fills both lists.
    std::vector<Ref<GridElement>> GridElements;

    /// The deck's slots, from the left of the screen. The first free one takes the next shooter.
    std::vector<Ref<QueueElement>> QueueElements;

    bool IsInitialize = false;

    // The board

    bool CanMoveOut(const GridData& data) const { return _search.CanMoveOut(data, GridElements); }
    static bool IsNeighbor(const GridData& a, const GridData& b);

    /// Null for an empty cell.
    GridElement* ElementAt(const GridData& cell) const;
    int GetMaxShootersInColumn() const;

    /// Into the first free slot. A tunnel and a linked partner act before this returns.
    void MoveOutElement(GridElement& element);

    /// Authoring: an empty list is filled with every element below the grid.
    void CheckNullGridElement();

    // The deck

    bool CanContain(int amount) const;

    /// Up to five.
    void AddDeck();

    /// World positions from one end of a full deck to the other.
    static std::vector<Vec3> GetEvenlyPositions(int count);

    /// Frees the slot at once. The shooter flies off, and counts as finished when it has gone.
    void ReleaseShooter(ShooterController& shooter);

    // The colour lock

    const std::map<Configs::COLOR, Ref<ShooterController>>& ColorToActiveShooter() const {
        return _colorToActiveShooter;
    }

    /// The shooter that is firing at that colour, or null.
    ShooterController* ActiveShooter(Configs::COLOR color) const;
    bool CanShooterShoot(Configs::COLOR color, const ShooterController& shooter) const;
    void RegisterActiveShooter(Configs::COLOR color, ShooterController& shooter);
    void UnregisterActiveShooter(Configs::COLOR color, const ShooterController& shooter);

    // Boosters

    void HightLightDeck();
    void StopHightLightDeck();

    /// Of the shooters that the move booster could take.
    void SetBoosterAnimation(bool play);
    bool HasAvailableMoveableShooter() const;

    /// One that could become a super shooter.
    bool HasShooterInDeck() const;

private:
    void OnEnable() override;

    QueueElement* FirstFreeSlot() const;
    void CheckShooterLeft(const GridElement& element);
    bool IsMoveBoosterTarget(const GridElement* element) const;

    Parts _parts;
    std::vector<Ref<ShooterController>> _listAvailShooters;  ///< On the board or in its tunnels.
    std::map<Configs::COLOR, Ref<ShooterController>> _colorToActiveShooter;
    mutable MoveOutSearch _search;
};

}  // namespace tindrel
