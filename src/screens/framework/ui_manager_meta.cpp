/*
 * Opens the rating, daily task, reward and shop views, and keeps a hidden daily task view up to
 * date. A shop request is routed by place: in a level the shop opens as an overlay popup, while at
 * home the page bar slides to the shop page. The daily task view can stay loaded while inactive,
 * and a per-frame routine and the return of focus both refresh it in that state.
 */
#include <fmt/format.h>

#include "engine/scene/scenes.h"
#include "foundation/event_manager.h"
#include "screens/daily_tasks/daily_task_view.h"
#include "screens/framework/ui_manager.h"
#include "screens/home/home_ui.h"
#include "screens/hud/btn_booster.h"
#include "screens/popups/rate_view.h"
#include "screens/popups/reward_view.h"
#include "screens/popups/win_view.h"
#include "screens/shop/shop_view.h"

namespace tindrel {

namespace {

constexpr float SCROLL_SECONDS = 0.65f;
constexpr float PAGE_SCROLL_DELAY = 0.25f;
constexpr float POPUP_SCROLL_DELAY = 0.1f;

bool IsInLevel() {
    return Scenes::Get().ActiveIndex() == static_cast<int>(Configs::SCENE_INDEX::MAIN);
}

// Also false when there is no home screen, so callers can use it without a null check of their
// own.
bool IsAtHomeBesideShop() {
    const Ref<HomeUI> home = HomeUI::Instance();
    return home && home->CurrentIndex() != HomeUI::SHOP_PAGE;
}

}  // namespace

void UIManager::ShowRateView() {
    Show<RateView>();
}

void UIManager::ShowDailyTask() {
    Show<DailyTaskView>();
}

// Loads the view, fills it and hides it at once, so that `RefreshHiddenDailyTasks` has something
// to work on before the player first opens it. A view that is already loaded, shown or hidden, is
// left as it is.
void UIManager::ResumeDailyTasks() {
    if (GetPopup<DailyTaskView>()) return;
    auto* tasks = ShowPopup<DailyTaskView>();
    if (!tasks) return;
    tasks->SetData();
    tasks->Self().SetActive(false);
}

void UIManager::RefreshHiddenDailyTasks(bool isFocusBack) {
    DailyTaskView* tasks = GetPopup<DailyTaskView>();
    // A view on screen is not touched, so its contents do not change under the player's hand.
    if (!tasks || tasks->Self().IsActive()) return;
    if (isFocusBack) {
        tasks->SetData();
    } else {
        tasks->KeepToToday();
    }
}

Routine UIManager::WatchDailyTasks() {
    while (true) {
        RefreshHiddenDailyTasks(false);
        co_await NextFrame();
    }
}

void UIManager::OnFocus(bool hasFocus) {
    if (hasFocus) RefreshHiddenDailyTasks(true);
}

void UIManager::ShowRewardView(std::vector<ChestReward> rewards) {
    Show<RewardView>(std::move(rewards));
}

// The prefix records where the request came from: "coin" becomes "in_level_coin" in a level and
// "home_coin" at home. On the shop page itself the call does nothing.
void UIManager::CallShowShop(std::string_view placement) {
    if (IsInLevel()) {
        if (!IsPopupShowing<ShopView>()) ShowShopFromGame(fmt::format("in_level_{}", placement));
    } else if (IsAtHomeBesideShop()) {
        ShowShopFromHome(fmt::format("home_{}", placement));
    }
}

void UIManager::CallShowShopByCoinBtn() {
    if (IsInLevel()) {
        if (!BtnBooster::BoosterInUse()) CallShowShop("coin");
    } else if (IsAtHomeBesideShop()) {
        CallShowShop("coin");
        EventManager::OnActivePlusCoin->Raise(false);
    }
}

void UIManager::ShowShopFromGame(std::string_view placement) {
    auto* shop = Open<ShopView>(PopupLayer::OVERLAY);
    if (!shop) return;
    shop->SetData(placement);
    shop->OnShowPopup(false);
    RaiseTopBar();
    // The wait is in real seconds, so it does not depend on the speed of game time. The close
    // button is set up after the same 0.1 s.
    shop->After(RealSeconds(POPUP_SCROLL_DELAY), [shop] {
        shop->ScrollToCoin(SCROLL_SECONDS, 0);
        shop->SetupButtonClose();
    });
}

void UIManager::ShowShopFromHome(std::string_view placement) {
    const Ref<HomeUI> home = HomeUI::Instance();
    if (!home || IsPopupShowing<WinView>()) return;

    // The top bar is usable over the daily tasks, which would hide the page.
    if (IsPopupShowing<DailyTaskView>()) GetPopup<DailyTaskView>()->OnClickHide(true);
    // If the shop page is already selected this returns at once, and the shop below is still given
    // the placement and scrolled.
    home->SetActiveNavBar(HomeUI::SHOP_PAGE, false);

    const Node* page = home->GetCurrentScreen(HomeUI::SHOP_PAGE);
    auto* shop = page ? page->Get<ShopView>() : nullptr;
    if (!shop) return;
    shop->SetData(placement);
    // The page slide takes 0.3 s, so the scroll, which waits 0.25 s, starts as the page is about
    // to come to rest.
    shop->ScrollToCoin(SCROLL_SECONDS, PAGE_SCROLL_DELAY);
}

void UIManager::ShowShopView(std::string_view placement) {
    auto* shop = IsShowShop ? nullptr : Open<ShopView>(PopupLayer::BELOW_TOP_BAR);
    if (!shop) return;
    shop->SetData(placement);
    shop->SetupButtonClose();
}

}  // namespace tindrel
