/*
 * Keeps hearts and timer text in step with the player's lives by listening to two events while
 * enabled. Enabling also redraws once, for changes that came before it listened.
 */
#include "screens/popups/lives_popup.h"

#include "engine/ui/label.h"
#include "foundation/event_manager.h"
#include "foundation/lives_manager.h"

namespace tindrel {

void LivesPopup::UpdateHeartTimer() {
    _parts.timerText->SetText(LivesManager::TimerText());
}

void LivesPopup::OnEnable() {
    Popup::OnEnable();
    LivesManager::Instance()->OnUpdateTime.Subscribe(this, &LivesPopup::UpdateHeartTimer);
    EventManager::OnUpdateLives->Subscribe(this, &LivesPopup::UpdateHearts);
    UpdateHearts();
}

void LivesPopup::OnDisable() {
    Popup::OnDisable();
    // The manager may already be gone when the popup is disabled, so it is asked for only while
    // valid.
    if (LivesManager::IsValid()) LivesManager::Instance()->OnUpdateTime.Unsubscribe(this);
    EventManager::OnUpdateLives->Unsubscribe(this);
}

void LivesPopup::UpdateHearts() {
    const int lives = LivesManager::IsInfinityLives() ? Configs::MAX_LIVES : LivesManager::Lives();
    // With 3 lives, slots 0 to 2 show and the rest hide; infinite lives count as MAX_LIVES.
    for (int slot = 0; Node * heart : _parts.hearts) heart->SetActive(slot++ < lives);
    UpdateHeartTimer();
}

}  // namespace tindrel
