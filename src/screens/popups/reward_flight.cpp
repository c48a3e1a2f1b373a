/*
 * Moves reward icons along one shared tween sequence. OnCreate makes the sequence, Carry adds a
 * move, a scale and a closing punch for an icon, and completion calls Land. Land only destroys the
 * node; the callback runs from OnDestroy, so an early end reports the same way as a finished
 * flight.
 */
#include "screens/popups/reward_flight.h"

#include "engine/tween/tweens.h"
#include "engine/ui/rect.h"
#include "foundation/sfx_manager.h"

namespace tindrel {
namespace {

constexpr float FLIGHT_SECONDS = 0.5f;
constexpr Vec3 PUNCH{0.3f};
constexpr float PUNCH_SECONDS = 0.3f;
constexpr int PUNCH_VIBRATO = 5;
constexpr float PUNCH_ELASTICITY = 0.5f;

Vec2 WorldSize(const Rect& rect) {
    return rect.Size() * Vec2(rect.Self().WorldScale());
}

/// The scale at which the icon just fits into the destination.
Vec3 ScaleToFit(const Rect& icon, const Rect& destination) {
    // The smaller ratio wins, so neither side sticks out: an icon of 100 by 100 going to 50 by 80
    // gets 0.5 and ends at 50 by 50.
    const Vec2 ratio = WorldSize(destination) / WorldSize(icon);
    return icon.Self().LocalScale() * std::min(ratio.x, ratio.y);
}

void Punch(Node* destination) {
    if (!destination) return;
    SFXManager::Instance()->PlaySound(Configs::SOUND_INDEX::COIN_EARN);
    // Another icon may arrive while the last punch still runs. Completing that one first lets the
    // new punch start from the resting scale instead of a swollen one.
    Tweens::Complete(destination);
    Tweens::PunchScale(*destination, PUNCH, PUNCH_SECONDS, PUNCH_VIBRATO, PUNCH_ELASTICITY).Unscaled();
}

}  // namespace

void RewardFlight::OnCreate() {
    _sequence = Tweens::NewSequence(*this);
    _sequence->Unscaled().OnComplete(this, [this] { Land(); });
}

void RewardFlight::Carry(Rect& icon, Rect* destination, float delay, Arrival arrival) {
    Node& node = icon.Self();
    // Done before the destination is tested, so an icon that has nowhere to go still leaves its
    // popup and is destroyed with the flight.
    node.SetParent(&Self());
    if (!destination) return;

    const Vec3 scale = arrival == Arrival::VANISH ? Vec3(0) : ScaleToFit(icon, *destination);
    // The destination's position is read once, here, and a target that moves later is not
    // followed. With a delay of 0.15 the icon lands, and the punch starts, at 0.65 seconds.
    _sequence->Insert(delay, Tweens::Move(node, destination->Self().Position(), FLIGHT_SECONDS).SetEase(Ease::IN_BACK))
        .Insert(delay, Tweens::Scale(node, scale, FLIGHT_SECONDS).SetEase(Ease::IN_BACK))
        .InsertCallback(delay + FLIGHT_SECONDS, [target = Ref<Node>(destination->Self())] { Punch(target); });
}

void RewardFlight::Land() {
    Self().DestroyNow();
}

}  // namespace tindrel
