/*
 * Poses and colours a key or a lock, and plays the key's flight that opens the lock. `Unlock` runs
 * on the key's part, moves both models under the grid's node and calls `Open` on the lock's part
 * once the key has turned. Until then the lock's own flag keeps its element from being chosen.
 * When a level is built, `Init` must come before `CreateObstacles`, which reads the type and
 * colour it stores.
 */
#include "gameplay/board/locked_element.h"

#include "engine/animation/animator.h"
#include "engine/render/skin.h"
#include "engine/scene/catalogue.h"
#include "engine/tween/tweens.h"
#include "gameplay/board/grid_controller.h"
#include "gameplay/board/grid_element.h"
#include "gameplay/flow/asset_manager.h"
#include "gameplay/flow/level_names.h"
#include "gameplay/shooter/shooter_controller.h"

namespace tindrel {
namespace {

struct RestPose {
    Vec3 position;
    Vec3 angles;
    float scale;
};
constexpr RestPose LOCK_POSE{{0, 0.25f, 0.0067f}, {45, 0, 0}, 1.2f};
constexpr RestPose KEY_POSE{{-0.045f, 0.221f, -0.025f}, {0, 55, 90}, 0.63f};

constexpr Vec3 KEYHOLE{0, 0.09f, 0.0665f};
constexpr Vec3 KEYHOLE_ANGLES{180, 0, 180};
constexpr Vec3 KEY_TWIST{45, 0, 0};
constexpr float JUMP_HEIGHT = 1;
constexpr float JUMP_SECONDS = 0.5f;
constexpr float TURN_SECONDS = 0.3f;
constexpr float SHRINK_SECONDS = 0.5f;

/// Among a lock's drawables.
constexpr std::size_t LOCK_BODY = 1;

}  // namespace

void LockedElement::OnCreate() {
    SetPosition();
    SetColorToVisual();
}

void LockedElement::SetConnectedShooter(GridElement* element) {
    _parts.connectedShooter = element;
}

void LockedElement::Init(GridElement* connectedShooter, TypeLocked type, Configs::COLOR colorEnum) {
    _parts.connectedShooter = connectedShooter;
    _parts.type = type;
    _parts.colorEnum = colorEnum;
}

void LockedElement::CreateObstacles() {
    const bool isKey = _parts.type == TypeLocked::KEY;
    _parts.visualObject = Catalogue::Get().Instantiate(isKey ? "Element/Key" : "Element/Lock", &Self());
    SetPosition();
    SetColorToVisual();
}

void LockedElement::SetPosition() {
    // `OnCreate` may call this before there is a visual; `CreateObstacles` calls it again once it
    // has made one.
    if (!_parts.visualObject) return;
    const RestPose& pose = _parts.type == TypeLocked::KEY ? KEY_POSE : LOCK_POSE;
    _parts.visualObject->SetLocalPosition(pose.position).SetLocalRotation(Euler(pose.angles)).SetLocalScale(pose.scale);
}

const Material& LockedElement::GetColorFromEnum(Configs::COLOR color) const {
    const Ref<AssetManager> assets = AssetManager::Instance();
    return _parts.type == TypeLocked::KEY ? assets->GetMaterialKey(color) : assets->GetMaterialLock(color);
}

void LockedElement::SetColorToVisual() {
    if (!_parts.visualObject || _parts.colorEnum == Configs::COLOR::NONE) return;
    const Material& material = GetColorFromEnum(_parts.colorEnum);
    if (auto* skin = _parts.visualObject->GetInChildren<Skin>(Node::Search::ALL)) {
        skin->SetMaterial(material);
        return;
    }
    const std::vector<Drawable*> drawables = _parts.visualObject->GetAllInChildren<Drawable>(Node::Search::ALL);
    for (std::size_t i = 0; i < drawables.size(); ++i) {
        // Of a lock with three drawables only index 1 is coloured, while a key takes the colour on
        // each.
        if (_parts.type == TypeLocked::KEY || i == LOCK_BODY) drawables[i]->SetMaterial(material);
    }
}

void LockedElement::Unlock() {
    // The type is tested first, so a call on a lock does not clear its flag. A second call on a
    // key does nothing.
    if (_parts.type != TypeLocked::KEY || !std::exchange(_isLocked, false)) return;
    Node& key = *_parts.visualObject;
    if (auto* animator = key.GetInChildren<Animator>()) {
        animator->Play(ClipNames::KEY);
        animator->SetEnabled(false);
    }

    // The lock is gone if a linked partner has pulled its shooter out.
    const GridElement* locked = _parts.connectedShooter;
    if (!locked) {
        key.Destroy();
        return;
    }
    LockedElement* lock = locked->LockedElement();
    Node& lockModel = *lock->_parts.visualObject;
    // Under the grid, the lock model no longer depends on the locked element's node, which may go
    // before the animation ends. The key becomes its child, so the keyhole position is measured in
    // the lock's space.
    lockModel.SetParent(&locked->Grid()->Self());
    key.SetParent(&lockModel);

    // The jump and the turns start together: 0.5 seconds against 0.3 + 0.3, so the lock opens
    // about 0.1 seconds after the landing.
    Tweens::JumpLocal(key, KEYHOLE, JUMP_HEIGHT, JUMP_SECONDS);
    Tweens::NewSequence(key)
        .Append(Tweens::RotateLocal(key, Euler(KEYHOLE_ANGLES), TURN_SECONDS))
        .Append(Tweens::Spin(key, KEY_TWIST, TURN_SECONDS))
        .OnComplete(&key, [lock = Ref<LockedElement>(lock), &lockModel, &key] {
            if (lock) lock->Open();
            Tweens::Scale(lockModel, 0, SHRINK_SECONDS).SetEase(Ease::IN_QUART);
            Tweens::Scale(key, 0, SHRINK_SECONDS).SetEase(Ease::IN_QUART).OnComplete(&lockModel, [&lockModel] {
                // This takes the key with it, as its child.
                lockModel.Destroy();
            });
        });
}

void LockedElement::Open() {
    // Cleared first, because `IsChoosable` refuses while this flag holds.
    _isLocked = false;
    const GridElement& element = *Self().Get<GridElement>();
    if (element.Shooter() && element.IsChoosable()) element.Shooter()->SetAppearance(true, true, false);
}

}  // namespace tindrel
