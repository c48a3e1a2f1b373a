/*
 * Shows the lives in one of two modes, which UpdateLives picks anew whenever the lives change, the
 * focus returns or the frame is enabled. With counted lives, UpdateHeartTimer writes the number
 * and the time at each tick of the lives manager. With infinite lives, the number is hidden and
 * OnUpdateTime, subscribed to the same tick, writes the countdown.
 */
#include "screens/hud/heart_frame.h"

#include <chrono>

#include <fmt/format.h>

#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "foundation/event_manager.h"
#include "foundation/lives_manager.h"
#include "screens/framework/timer.h"

namespace tindrel {

void HeartFrame::OnEnable() {
    EventManager::OnUpdateLives->Subscribe(this, &HeartFrame::UpdateLives);
    LivesManager::Instance()->OnUpdateTime.Subscribe(this, &HeartFrame::UpdateHeartTimer);
    UpdateLives();
}

void HeartFrame::OnDisable() {
    EventManager::OnUpdateLives->Unsubscribe(this);
    // The lives manager may be gone before this frame is.
    if (LivesManager::IsValid()) LivesManager::Instance()->OnUpdateTime.Unsubscribe(this);
}

void HeartFrame::OnFocus(bool hasFocus) {
    if (hasFocus) UpdateLives();
}

void HeartFrame::UpdateLives() {
    // Comes first, so that the countdown is never subscribed twice and does not go on writing over
    // the timer of counted lives.
    StopTime();
    const bool isInfinity = LivesManager::IsInfinityLives();
    if (isInfinity) {
        SetInfinityLives();
    } else {
        SetLivesCount();
    }
    UpdateLivesInfinity(isInfinity);
}

void HeartFrame::UpdateHeartTimer() {
    _parts.txtHeartCount->SetText(std::to_string(LivesManager::Lives()));
    // With infinite lives the time label belongs to the countdown or the days.
    if (!LivesManager::IsInfinityLives()) _parts.txtTime->SetText(LivesManager::TimerText());
}

void HeartFrame::SetLivesCount() {
    _parts.heart->SetPicture(_parts.spHeart[0]);
    UpdateHeartTimer();
}

void HeartFrame::SetInfinityLives() {
    _parts.heart->SetPicture(_parts.spHeart[1]);
    // A day that has begun counts as a whole one: 2 days and 5 hours read "3 Days". Below one full
    // day the countdown takes over.
    const auto days = std::chrono::floor<std::chrono::days>(LivesManager::Instance()->InfinitiTime()).count();
    if (days >= 1) return _parts.txtTime->SetText(fmt::format("{} Days", days + 1));
    OnUpdateTime();
    StartTime();
}

void HeartFrame::UpdateLivesInfinity(bool isInfinity) {
    _parts.txtHeartCount->Self().SetActive(!isInfinity);
}

void HeartFrame::OnUpdateTime() {
    // What is left of the last second counts as one, so that the window never reads 00:00:00 while it is open.
    const auto left = std::chrono::ceil<std::chrono::seconds>(LivesManager::Instance()->InfinitiTime());
    _parts.txtTime->SetText(ClockText(static_cast<int>(left.count())));
}

void HeartFrame::StartTime() {
    LivesManager::Instance()->OnUpdateTime.Subscribe(this, &HeartFrame::OnUpdateTime);
}

// Names the method, so that UpdateHeartTimer keeps its own subscription to the same event.
void HeartFrame::StopTime() {
    LivesManager::Instance()->OnUpdateTime.Unsubscribe(this, &HeartFrame::OnUpdateTime);
}

}  // namespace tindrel
