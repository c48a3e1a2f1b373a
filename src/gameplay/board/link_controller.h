#pragma once

#include "engine/scene/component.h"

namespace tindrel {

class ConnectedShooter;
class ParticleEffect;

/// The visible link of a pair. Its node stands on the board between the two, and is a child of neither.
class LinkController final : public Component {
public:
    struct Parts {
        Ref<Node> linkVisual;  ///< A child at scale 1, along x. It rises and thickens when the pair is free.
        Ref<ParticleEffect> particleSystem;  ///< The break: on a node of its own, outside the visual. May be empty.
    };

    explicit LinkController(Parts parts) : _parts(std::move(parts)) {}

    /// A broken link stays broken.
    void SetActiveLink();
    void SetDeactiveLink();

    /// Authoring: puts the link midway between the two and hands it to both.
    void SetDataLink(ConnectedShooter& a, ConnectedShooter& b);

private:
    void OnDisable() override;

    Parts _parts;
    bool _isBroken = false;
};

}  // namespace tindrel
