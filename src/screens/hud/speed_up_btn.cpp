/*
 * A tap only toggles the speed in the belt's manager. The look follows from the event for a
 * changed belt speed, so it is also right when something else changes the speed.
 */
#include "screens/hud/speed_up_btn.h"

#include <fmt/format.h>

#include "engine/tween/tweens.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "foundation/event_manager.h"
#include "foundation/user_data.h"
#include "gameplay/belt/spline_movement_manager.h"
#include "screens/framework/feedback.h"
#include "services/sdk/sdk_manager.h"

namespace tindrel {
namespace {

constexpr Vec3 PUNCH{0.1f, 0.1f, 0};
constexpr float PUNCH_SECONDS = 0.25f;
constexpr int PUNCH_VIBRATO = 10;

}  // namespace

Button& SpeedUpBtn::Button() const {
    return *Self().Get<tindrel::Button>();
}

void SpeedUpBtn::OnCreate() {
    // Kept as the scale at rest, to which each punch returns.
    _originLocalScale = Self().LocalScale();
}

void SpeedUpBtn::OnEnable() {
    EventManager::OnUpdateBeltSpeed->Subscribe(this, &SpeedUpBtn::UpdateVisual);
    UpdateVisual();
}

void SpeedUpBtn::OnDisable() {
    EventManager::OnUpdateBeltSpeed->Unsubscribe(this);
    Tweens::Kill(&Self());
}

void SpeedUpBtn::OnClick() {
    PlayButtonSound();
    SplineMovementManager::Instance()->ToggleExtraMutiple();
}

void SpeedUpBtn::UpdateVisual() {
    // A punch stopped halfway leaves the node at an odd scale. The scale is therefore reset before
    // the next punch, or quick taps would add up.
    Tweens::Kill(&Self());
    Tweens::PunchScale(Self().SetLocalScale(_originLocalScale), PUNCH, PUNCH_SECONDS, PUNCH_VIBRATO, 1);

    const bool isSpeedUp = SplineMovementManager::Instance()->IsSpeedUp();
    _parts.bgImg->SetPicture(_parts.bgSprites[isSpeedUp ? 1 : 0]);
    _parts.icon->SetPicture(_parts.iconSprites[isSpeedUp ? 1 : 0]);
    _parts.txtSpeed->SetText(isSpeedUp ? "x2" : "x1");
    if (isSpeedUp) {
        // The level is part of the event's name, as in "double_speed_level_12".
        QuorvaneSDK::SDKManager::AddTrackingEvent(fmt::format("double_speed_level_{}", UserData::CurrentLevel()));
    }
}

}  // namespace tindrel
