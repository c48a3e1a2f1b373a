#pragma once

#include "engine/core/math.h"
#include "engine/scene/component.h"
#include "foundation/configs.h"

namespace tindrel {

class Block;
class Drawable;
class ShooterController;
class Tween;

/// A pooled shot. It flies straight to where its block was when it was fired, and discards the block wherever that is
/// by then.
class Bullet final : public Component {
public:
    struct Parts {
        Ref<Drawable> mesh;  ///< About one unit wide: the bullet flies at scale 0.05, with its +z ahead.
    };

    explicit Bullet(Parts parts) : _parts(std::move(parts)) {}

    /// Launches it from its present parent, the muzzle.
    void SetTarget(Block& target, ShooterController& shooter);

    /// Launches it at a point of the world, where it hits nothing.
    void SetDummyTarget(const Vec3& point);

    void SetColor(Configs::COLOR color);
    void OnHitTarget();
    void CancelBullet();

private:
    void OnDisable() override { CancelBullet(); }

    Tween& FlyTo(const Vec3& end);

    Parts _parts;
    Ref<Block> _target;
    Ref<ShooterController> _shooter;
    Ref<Tween> _moveTween;
    Ref<Tween> _lookTween;
};

}  // namespace tindrel
