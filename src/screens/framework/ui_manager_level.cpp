#include "foundation/event_manager.h"
#include "foundation/lives_manager.h"
#include "foundation/text_utils.h"
#include "screens/framework/ui_manager.h"
#include "screens/hud/btn_booster.h"
#include "screens/popups/buy_coin_view.h"
#include "screens/popups/buy_heart_view.h"
#include "screens/popups/get_more_lives_view.h"
#include "screens/popups/get_view.h"
#include "screens/popups/lose_view.h"
#include "screens/popups/notice_views.h"
#include "screens/popups/rescue_views.h"
#include "screens/popups/restart_view.h"
#include "screens/popups/setting_views.h"
#include "screens/popups/win_view.h"

namespace tindrel {
namespace {

constexpr int WIN_COINS = 40;

}  // namespace

template <class T, class... Data>
void UIManager::ShowWithData(Layer layer, const Data&... data) {
    T* popup = Open<T>(layer);
    if (!popup) return;
    popup->SetData(data...);
    LogShown(Utils::GetPopupName<T>());
}

void UIManager::ShowWinView() {
    // Opened in the very frame of the win, it would offer to restart a level that is gone.
    Dismiss<SettingGameplayView>(true);
    ShowWithData<WinView>(Layer::BELOW_TOP_BAR, WIN_COINS);
}

void UIManager::ShowGameplaySettingPopup() {
    ShowWithData<SettingGameplayView>(Layer::OVERLAY);
}

void UIManager::ShowHomeSettingPopup() {
    ShowWithData<SettingHomeView>(Layer::OVERLAY);
}

void UIManager::ShowNoSpacePopup() {
    ShowWithData<NoSpaceView>(Layer::OVERLAY);
}

void UIManager::ShowUnstuckGridPopup() {
    ShowWithData<UnstuckGridView>(Layer::OVERLAY);
}

void UIManager::ShowLoseGameView() {
    EventManager::OnCompleteLevel->Raise(false);
    ShowWithData<LoseView>(Layer::OVERLAY);
}

void UIManager::ShowRestartPopup() {
    ShowWithData<RestartView>(Layer::OVERLAY);
}

void UIManager::ShowIncomingAdsView() {
    if (Open<IncomingAdsView>(Layer::OVERLAY)) LogShown(Utils::GetPopupName<IncomingAdsView>());
}

void UIManager::ShowCancelView() {
    Open<CancelView>(Layer::OVERLAY);
}

void UIManager::ShowGetMoreLivesPopup() {
    ShowWithData<GetMoreLivesView>(Layer::OVERLAY);
    _parts.safeArea->MoveToLastSibling();
}

void UIManager::ShowBuyCoinPopup() {
    if (IsPopupShowing<WinView>() || IsPopupShowing<BuyCoinView>() || BtnBooster::BoosterInUse()) return;
    ShowWithData<BuyCoinView>(Layer::OVERLAY);
}

void UIManager::ShowBuyHeartPopup(bool continuePlaying, std::string_view placementDetail) {
    if (!IsPopupShowing<BuyHeartView>()) ShowWithData<BuyHeartView>(Layer::OVERLAY, continuePlaying, placementDetail);
}

void UIManager::ShowBuyHeartView() {
    if (!LivesManager::IsInfinityLives()) ShowBuyHeartPopup(false, "");
}

bool UIManager::CloseGetView() {
    return Dismiss<GetView>(true);
}

}  // namespace tindrel
