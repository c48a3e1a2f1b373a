#pragma once

#include <string_view>
#include <vector>

#include "data/level_file.h"
#include "engine/core/math.h"
#include "engine/scene/component.h"

namespace tindrel {

class Animator;
class Block;
class BlockRowController;
class Bullet;
class Morph;
class Skin;
class WorldLabel;

/// The body of every shooter: its colour, its bullets, its looks, and its firing once it stands in the deck.
///
/// It shares its node with the board element and a `BoxCollider` for taps. That node is moved and scaled, and `model`
/// is turned, so clips animate only what lies below `model`. The component keeps itself disabled until it lands.
class ShooterController final : public Component {
public:
    static constexpr int FULL_LOAD = LevelFile::BULLETS_PER_SHOOTER;

    struct Parts {
        Ref<Node> model;   ///< A child at rest at the origin. Its -z is turned to the target.
        Ref<Skin> skin;    ///< What takes the colour. Its node, `model` or one below, holds the whole figure.
        Ref<Morph> morph;  ///< 0 is awake and 100 asleep. Boxed and zipped shooters start as built: build them asleep.
        Ref<Animator> anim;                             ///< Has the seven shooter clips of `ClipNames`. May be empty.
        Ref<Node> pointShot;                            ///< The muzzle, below `model`.
        Ref<WorldLabel> countText;                      ///< On a node of its own, switched off. May be empty.
        Configs::COLOR color = Configs::COLOR::YELLOW;  ///< What it counts as before its element starts.
        Vec3 dummyTargetPosition{0, 0, -3};             ///< Where a super shot aims the bullets that it has left over.
    };

    explicit ShooterController(Parts parts) : _parts(std::move(parts)) {}

    /// A tutorial clears this to hold fire.
    bool AllowShoot = true;
    bool IsInDeck = false;
    bool IsSuperShooter = false;

    Configs::COLOR Color() const { return _parts.color; }
    void SetColor(Configs::COLOR color) { _parts.color = color; }
    int CountBullet() const { return _countBullet; }
    Node& PointShot() const { return *_parts.pointShot; }

    /// It has fired its last row and is leaving the deck.
    bool IsDone() const { return _isDone; }

    /// Between a row's first shot and its fifth.
    bool IsShooting() const { return _isShooting; }
    void SetIsShooting(bool isShooting);

    /// Shows the colour. The count is not used: every shooter is made with a full load.
    void SetData(Configs::COLOR color, int countBullet);

    // Firing

    /// The jump into the deck has ended.
    void PrepareInDeck();

    /// Whether taps find it. Only a shooter that stands in its slot needs them, for the super booster.
    void SetTappable(bool isTappable);

    /// Starts on the first target of its colour, if it is free to.
    void CheckShoot();
    Routine ShotWaitRoutine(Ref<BlockRowController> target);

    /// Hands the shooter over for release, once it has nothing left to do.
    void Discrease();

    Routine DelayCheckLose();
    void StopCheckLose() { StopRoutine(_delayCheckLose); }

    // The super shot

    bool IsCanSuperShooter() const;
    void EnableSuperShooterMode();

    // Looks

    /// Awake or asleep. Without `force`, asking for the present look does nothing.
    void SetAppearance(bool isOpen, bool haveAnim, bool force);
    bool IsOpened() const { return _isOpened; }

    void UpdateCountText() { UpdateCountText(_countBullet); }
    void UpdateCountText(int count);
    void ShowCountText();
    void HideCountText();
    void ChangeShaderInDesk();
    void SetDefaultMesh();

    /// Turns the model back to rest, then calls back.
    void ResetRotate(Callback callback);

    /// Aims at a point of the world and recoils.
    void AnimShaking(const Vec3& target);

    /// An element may run this too.
    Routine DelayIdleAnim();
    Routine PlayAnimRelease();
    void PlayAnimInDeck();
    void PlayIdleInDeckAnim();
    void PlayNoSpaceEffect();
    void PlayLockEffect();
    void PlayBoosterAnimation();
    void StopBoosterAnimation();

private:
    using Rows = std::vector<Ref<BlockRowController>>;

    void OnAttach() override { SetEnabled(false); }
    void OnEnable() override;
    void OnDisable() override;

    void FireAt(Block& block);
    void ClaimRow(BlockRowController& target);
    void FinishRow(BlockRowController* target);

    Routine SuperShooterRoutine();
    Routine SecondCheckBlockRow();
    Routine ShootAtRows(Rows rows);
    Routine ShootAtRow(Ref<BlockRowController> target);
    Routine ShootAtDummyPosition();
    void MoveBulletToDummyWithTween(Bullet& bullet) const;

    void Play(std::string_view clip);
    void AimAt(const Vec3& point);
    void PunchScale(float seconds);
    void StopIdle();
    void RestartIdle();
    Routine BoosterAnimationRoutine();

    Parts _parts;
    int _countBullet = FULL_LOAD;
    int _shootingRoutineCount = 0;
    Vec3 _initialScale{1};
    bool _isShooting = false;
    bool _isOpened = false;
    bool _isDone = false;
    bool _isShaking = false;
    RoutineRef _idleAnimRoutine;
    RoutineRef _delayCheckLose;
    RoutineRef _boosterRoutine;
};

}  // namespace tindrel
