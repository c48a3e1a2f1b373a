#pragma once

#include "gameplay/board/shooter_element.h"

namespace tindrel {

class WorldLabel;

/// A frozen shooter, which thaws by one with every bullet fired anywhere. A remote switch chooses between two looks.
class IceShooter final : public ShooterElement {
public:
    struct Look {
        Ref<Node> root;                      ///< Holds the rest, and is switched on for the look in use.
        Ref<Node> coverObject;               ///< Hidden at the thaw.
        Ref<Node> smokeEffect;               ///< Hidden at the thaw. May be empty.
        Ref<ParticleEffect> particleSystem;  ///< The shards: on a node of its own, outside the cover. May be empty.
    };

    struct Parts {
        int freezeCount = 50;
        Look ice;
        Look amber;
        Ref<WorldLabel> remainText;  ///< On a node of its own.
    };

    explicit IceShooter(Parts parts)
        : ShooterElement(ElementKind::ICE), FreezeCount(parts.freezeCount), _parts(std::move(parts)) {}

    int FreezeCount;

    bool CanSelected() const override { return FreezeCount <= 0; }

    /// Thaws it, if its count has run out and it has not thawed before.
    void UnlockEffect();
    void WrongShake() { Shake(*LookInUse().coverObject); }
    /// Still frozen, it only shakes.
    void ShowRefusal() override;

private:
    void OnStart() override;
    void OnDestroy() override;
    void HandleShooterSelected(GridElement* element) override;
    void HandleShooterShot();

    void ShowCover(bool isShown);
    const Look& LookInUse() const { return _isAmber ? _parts.amber : _parts.ice; }

    Parts _parts;
    bool _isAmber = false;
    bool _isThawed = false;  ///< Its partner asks again on each of its own shots.
};

}  // namespace tindrel
