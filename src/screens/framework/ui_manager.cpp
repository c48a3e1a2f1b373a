/*
 * Builds popups on demand, keeps them by type name and brings them to the front, and keeps the top
 * bar up to date through event subscriptions held while it is enabled. A show goes from
 * `Activate`, which finds or builds the popup, through `Present`, which picks its parent, to
 * `SetDataPopup`, which restarts its animation; the header's `Show` passes the data afterwards. A
 * separate queue holds callbacks that wait for `OnCloseQueuePopup`.
 */
#include "screens/framework/ui_manager.h"

#include "engine/core/display.h"
#include "engine/core/log.h"
#include "engine/scene/catalogue.h"
#include "foundation/event_manager.h"
#include "foundation/lives_manager.h"
#include "screens/popups/win_view.h"
#include "services/statistics/player_statistics.h"

namespace tindrel {
namespace {

constexpr float RESOLUTION_POLL_SECONDS = 1;

}  // namespace

std::map<std::string, Popup*> UIManager::OpenPopups() const {
    std::map<std::string, Popup*> open;
    for (const auto& [name, popup] : _popups) {
        if (popup && popup->Self().IsActive()) open.emplace(name, popup);
    }
    return open;
}

void UIManager::SetDataPopup(Popup& popup, bool isFade) {
    // Interrupted first, since a hide still under way would switch the popup off at its end.
    popup.Interrupt();
    popup.Self().SetActive(true);
    popup.Reset();
    popup.Self().MoveToLastSibling();
    if (isFade) {
        popup.OnFadeIn();
    } else {
        popup.OnShow();
    }
}

void UIManager::ShowQueuePopup() {
    if (PopupQueue.empty()) return;
    Log::Info("Show Queue Popup");
    // Taken off the queue before it runs, so that the callback may itself add to the queue or run
    // the next entry.
    const Callback show = std::move(PopupQueue.front());
    PopupQueue.pop_front();
    CallIfSet(show);
}

void UIManager::OnCreate() {
    Singleton::OnCreate();
    ScreenOverlay::Connect(*this);
    LevelPopups::Connect(*this);
}

void UIManager::OnEnable() {
    EventManager::OnCoinChanged->Subscribe(this, &UIManager::UpdateCoin);
    EventManager::OnActivePlusCoin->Subscribe(this, &UIManager::ShowPlusCoinIcon);
    EventManager::OnCloseQueuePopup->Subscribe(this, &UIManager::ShowQueuePopup);
    EventManager::OnUpdateLives->Subscribe(this, &UIManager::UpdateHeartCount);
    LivesManager::Instance()->OnUpdateTime.Subscribe(this, &UIManager::UpdateHeartTimer);
}

void UIManager::OnStart() {
    WinView::PayOwedCoins();
    UpdateCoin();
    UpdateHeartCount();
    Run(PollResolution());
    ResumeDailyTasks();
    Run(WatchDailyTasks());
}

void UIManager::OnDisable() {
    EventManager::OnCoinChanged->Unsubscribe(this);
    EventManager::OnActivePlusCoin->Unsubscribe(this);
    EventManager::OnCloseQueuePopup->Unsubscribe(this);
    EventManager::OnUpdateLives->Unsubscribe(this);
    // The check covers a lives manager that is gone before this one is disabled.
    if (LivesManager::IsValid()) LivesManager::Instance()->OnUpdateTime.Unsubscribe(this);
}

Popup* UIManager::Find(const std::string& name) const {
    const auto found = _popups.find(name);
    return found == _popups.end() ? nullptr : found->second.Get();
}

Popup* UIManager::Activate(const std::string& name) {
    SetToggleBlockScreen(false);
    if (Popup* known = Find(name)) {
        known->Self().SetActive(true);
        known->Self().MoveToLastSibling();
        return known;
    }
    const Node* root = Catalogue::Get().Instantiate("Popups/" + name, _parts.popupParent);
    // A missing template leaves a null entry, which `Find` reports like an unknown name, so the
    // next show tries again and `OpenPopups` skips it.
    return _popups[name] = root ? root->Get<Popup>() : nullptr;
}

void UIManager::Present(Popup& popup, PopupLayer layer) {
    // The move comes first, as `SetDataPopup` orders the popup among the siblings it has by then.
    if (layer == PopupLayer::OVERLAY) popup.Self().SetParent(_parts.overlay);
    SetDataPopup(popup, false);
}

void UIManager::RaiseTopBar() {
    _parts.safeArea->MoveToLastSibling();
}

void UIManager::LogShown(std::string_view name) {
    PlayerStatistics::Instance().LogPopupStatus(name, "show", "null");
}

Routine UIManager::PollResolution() {
    for (Vec2 lastResolution = Display::Size();;) {
        // In real time, so that a window that is resized during a pause is laid out too.
        co_await RealSeconds(RESOLUTION_POLL_SECONDS);
        // Storing the new size in the same step makes one resize raise the event once.
        if (std::exchange(lastResolution, Display::Size()) != Display::Size()) EventManager::OnCheckReSolution->Raise();
    }
}

}  // namespace tindrel
