/*
 * Animates the link between two paired shooters: it rises when the pair is free and shrinks away
 * when it breaks, after which it cannot rise again. Each change kills the running tweens first, so
 * an old one cannot fight the new.
 */
#include "gameplay/board/link_controller.h"

#include "engine/animation/particle_effect.h"
#include "engine/scene/node.h"
#include "engine/tween/tweens.h"
#include "gameplay/board/connected_shooter.h"

namespace tindrel {
namespace {

constexpr Vec3 RAISED_POSITION{0, 0.1f, 0.003f};
constexpr Vec3 RAISED_SCALE{1, 1.7f, 1.7f};
constexpr float CHANGE_SECONDS = 0.25f;

}  // namespace

void LinkController::OnDisable() {
    Tweens::Kill(_parts.linkVisual);
}

void LinkController::SetActiveLink() {
    if (_isBroken) return;
    Node& visual = *_parts.linkVisual;
    Tweens::Kill(&visual);
    Tweens::MoveLocal(visual, RAISED_POSITION, CHANGE_SECONDS);
    Tweens::Scale(visual, RAISED_SCALE, CHANGE_SECONDS);
}

void LinkController::SetDeactiveLink() {
    _isBroken = true;
    if (ParticleEffect* effect = _parts.particleSystem) {
        effect->Self().SetActive(true);
        effect->Play();
        // Moved out of this node, the effect can play on after the link is switched off 0.25
        // seconds later.
        effect->Self().SetParent(Self().Parent());
    }
    Tweens::Kill(_parts.linkVisual);
    Tweens::Scale(*_parts.linkVisual, 0, CHANGE_SECONDS).OnComplete(this, [this] { Self().SetActive(false); });
}

void LinkController::SetDataLink(ConnectedShooter& a, ConnectedShooter& b) {
    const Vec3 middle = Lerp(a.Self().Position(), b.Self().Position(), 0.5f);
    // The height is dropped: ends at x 1 and 2 give x 1.5, with y 0.
    Self().SetPosition({middle.x, 0, middle.z});
    a.SetLink(this);
    b.SetLink(this);
}

}  // namespace tindrel
