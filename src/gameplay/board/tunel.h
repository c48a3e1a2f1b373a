#pragma once

#include <vector>

#include "engine/core/math.h"
#include "gameplay/board/grid_element.h"

namespace tindrel {

class NormalShooter;
class ParticleEffect;
class Skin;
class WorldLabel;

/// A fixed cell with a queue of shooters. It brings the next one out each time the cell in front of it is vacated.
class Tunel final : public GridElement {
public:
    struct Parts {
        Ref<Node> model;                  ///< Built with its mouth toward -z; it is turned about y to face its exit.
        Ref<WorldLabel> counterText;      ///< Outside `model`.
        Ref<Skin> border;                 ///< Takes the colour of the next shooter.
        Ref<ParticleEffect> spawnEffect;  ///< May be empty.
    };

    explicit Tunel(Parts parts) : GridElement(ElementKind::TUNNEL), _parts(std::move(parts)) {}

    /// In order of release. Each waits switched off, under an unscaled parent, with its colour in its `gridData`. They
    /// are among the level's shooters but not among the grid's elements.
    std::vector<Ref<NormalShooter>> Shooters;
    TunelDirection Direction = TunelDirection::Up;

    bool CanSelected() const override { return false; }

    int CountLeft() const { return static_cast<int>(Shooters.size() - _currentShooterIndex); }

    /// The exit cell.
    GridData GetTargetGridData() const;
    bool IsPositionEmpty(const GridData& targetData) const;

    void SpawnShooterAtPosition(const Vec3& spawnPosition);
    void UpdateCounterText();
    void UpdateBorderColor();

private:
    void OnEnable() override;
    void OnStart() override;
    void OnDisable() override;
    void HandleElementMovedOut(const GridData& movedOutData, Vec3 movedOutPosition);

    NormalShooter* NextShooter() const;
    void Pulse();

    Parts _parts;
    std::size_t _currentShooterIndex = 0;
};

}  // namespace tindrel
