#pragma once

#include "engine/core/math.h"
#include "engine/scene/component.h"
#include "foundation/configs.h"

namespace tindrel {

class BlockRowController;
class Drawable;
class Tween;

/// One pooled block of a row. It steps each frame only while it flies from a lane into the belt.
class Block final : public Component, public PerFrame {
public:
    struct Parts {
        Ref<Drawable> mesh;  ///< At its true size when the block's node has scale 1.
    };

    explicit Block(Parts parts) : _parts(std::move(parts)) {}

    Configs::COLOR Color() const { return _color; }
    bool IsHidden() const { return _isHidden; }

    /// Makes it a fresh block of that row. `id` is not used.
    void SetColor(Configs::COLOR color, BlockRowController& row, int id);
    void SetHidden(bool isHidden);

    /// Only a hidden block glows.
    void ActiveHightlight(bool isActive);

    /// A bullet has arrived: the block pops and goes back to the pool.
    void DiscardBlock();

    /// Flies into a slot of `blockTransfer` after half of `delay`, and calls back on arrival.
    void SetTarget(Node& target, BlockRowController& blockTransfer, float delay, Callback callback);

private:
    struct Flight {
        Ref<Node> target;  ///< Empty unless the block is moving.
        Callback callback;
        double departure = 0;
        float speed = 0;
        bool hasLeft = false;
        Vec3 startPosition{};
        Quat startRotation = NO_ROTATION;
    };

    void OnAttach() override { SetEnabled(false); }
    void OnDisable() override { _flight = {}; }
    void OnUpdate() override;

    void Arrive();
    void AbandonFlight();

    Parts _parts;
    Configs::COLOR _color = Configs::COLOR::NONE;
    bool _isHidden = false;
    Ref<BlockRowController> _parentRow;
    Ref<BlockRowController> _blockTransfer;
    Ref<Tween> _pop;
    Flight _flight;
};

}  // namespace tindrel
