/*
 * Runs the home screen: it slides between pages, numbers the coming levels and starts play.
 * `SetActiveNavBar` is the one place that changes the selected page, and it moves the pages, the
 * highlight and the bar buttons together. `OnUpdate` puts the pages back in their places when the
 * width changes. Play checks and spends a life first and then changes scene under the splash
 * cover.
 */
#include "screens/home/home_ui.h"

#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/layout.h"
#include "engine/ui/ui_tweens.h"
#include "foundation/event_manager.h"
#include "foundation/lives_manager.h"
#include "foundation/user_data.h"
#include "gameplay/flow/game_manager.h"
#include "gameplay/tutorial/tutorial_manager.h"
#include "screens/framework/feedback.h"
#include "screens/framework/ui_manager.h"
#include "screens/home/nav_bar_btn.h"
#include "screens/shop/shop_view.h"

namespace tindrel {
namespace {

constexpr float SLIDE_SECONDS = 0.3f;

/// In widths of a bar button.
constexpr float HIGHLIGHT_WIDTH = 1.5f;

}  // namespace

void HomeUI::OnEnable() {
    TutorialManager::DisableTutorialHighlightBlock();
    UpdateFreeCoinNotification();
    EventManager::OnFreeCoinPackStateChange->Subscribe(this, &HomeUI::UpdateFreeCoinNotification);
}

void HomeUI::OnDisable() {
    EventManager::OnFreeCoinPackStateChange->Unsubscribe(this);
}

void HomeUI::OnStart() {
    // The layout must be arranged first: the next call reads a button's position to place the
    // highlight, and `InitNavBar` reads the bar's width.
    BarContainer().Get<Layout>()->Arrange();
    SetActiveNavBar(START_PAGE, true);
    InitNavBar();
    SetData();
    UpdateFreeCoinNotification();
}

// The other pages rest one width away, and a window that grows would show them.
void HomeUI::OnUpdate() {
    // Needs a selected page with a screen. `OnStart` selects the first one, and `SetActiveNavBar`
    // refuses to move on to a page without one.
    const float width = Rect::Of(*GetCurrentScreen(_currentIndex)).Size().x;
    // Stores the new width while comparing, so the rest runs on a change only. The stored width
    // starts at 0, so the first frame places the pages too.
    if (std::exchange(_pageWidth, width) == width) return;

    int page = 0;
    for (const Ref<Rect>& screen : _parts.screenTransforms) {
        // With page 1 selected and a width of 1080, page 0 goes to -1080 and page 2 to 1080. The
        // count goes up before the null check, so a missing page still takes up its place.
        const auto pagesAway = static_cast<float>(page++ - _currentIndex);
        if (!screen) continue;
        Tweens::Kill(&screen->Self());
        screen->SetAnchoredX(pagesAway * width);
    }
}

Node& HomeUI::PlayBtnTransform() const {
    return _parts.playBtn->Self();
}

Node& HomeUI::BarContainer() const {
    return *_parts.navBarBtns.front()->Self().Parent();
}

bool HomeUI::HaveScreen(int index) const {
    return index >= 0 && index < std::ssize(_parts.screenTransforms);
}

Node* HomeUI::GetCurrentScreen(int index) const {
    return HaveScreen(index) && _parts.screenTransforms[index] ? &_parts.screenTransforms[index]->Self() : nullptr;
}

void HomeUI::SetActiveNavBar(int index, bool useAnim) {
    if (index == _currentIndex) return;
    Node* from = GetCurrentScreen(_currentIndex);
    Node* to = GetCurrentScreen(index);
    const bool canSlide = from && to;
    // The first selection has no page to slide from and passes. Later, a page without a screen
    // gets a toast, and the selection stays as it was.
    if (!canSlide && _currentIndex != NO_PAGE) return UIManager::Instance()->ShowToast("Coming Soon!");

    // `SlideTo` tags its tweens with the highlight image, so this one call stops the pages and the
    // highlight of an unfinished slide.
    Tweens::Kill(_parts.highlightImage);
    if (canSlide) SlidePages(*from, *to, index < _currentIndex, useAnim);
    _currentIndex = index;
    SlideTo(_parts.highlightImage->Frame(), _parts.navBarBtns.at(index)->Self().LocalPosition().x);
    for (int page = 0; const Ref<NavBarBtn>& button : _parts.navBarBtns) button->HighlightButton(page++ == index);
}

// Going from page 1 to page 0 at a width of 1080, the new page starts at -1080 and slides to 0
// while the old one leaves for 1080. Towards a higher page the signs are reversed.
void HomeUI::SlidePages(Node& from, Node& to, bool towardsRight, bool useAnim) {
    Rect& coming = Rect::Of(to);
    const float distance = towardsRight ? coming.Size().x : -coming.Size().x;
    coming.SetAnchoredX(-distance);
    SlideTo(coming, 0);
    SlideTo(Rect::Of(from), distance);

    if (auto* shop = to.Get<ShopView>()) shop->OnShowPopup(useAnim);
    if (auto* shop = from.Get<ShopView>()) shop->OnHidePopup();
}

void HomeUI::SlideTo(Rect& rect, float x) {
    Tweens::Slide(rect, Axis::X, x, SLIDE_SECONDS).SetEase(Ease::OUT_CUBIC).SetId(_parts.highlightImage);
}

void HomeUI::InitNavBar() {
    const float buttonWidth = Rect::Of(BarContainer()).Size().x / static_cast<float>(_parts.navBarBtns.size());
    Rect& highlight = _parts.highlightImage->Frame();
    // A bar 1200 wide with 4 buttons gives 300 each and a highlight of 450; the height is kept.
    highlight.SetSize({buttonWidth * HIGHLIGHT_WIDTH, highlight.Size().y});
}

void HomeUI::SetData() {
    std::int64_t level = UserData::CurrentLevel();
    // At level 12 the labels read 12, 13, 14 and so on, in their order in the list.
    for (const Ref<Label>& label : _parts.levelTexts) label->SetText(std::to_string(level++));
}

void HomeUI::UpdateFreeCoinNotification() {
    if (_parts.notificationShopIcon) _parts.notificationShopIcon->SetActive(UserData::CanGetFreeCoins());
}

void HomeUI::OnPlayClick() {
    PlayButtonSound();
    // A life is needed and spent only without an infinity time stamp. With none left, the heart
    // popup opens instead, told that play is to go on, and the level is not entered.
    if (LivesManager::InfinityLivesTimeStamp().empty()) {
        if (LivesManager::Lives() <= 0) return UIManager::Instance()->ShowBuyHeartPopup(true, "home_play_btn");
        LivesManager::UseLevelLife("home_play_btn");
    }
    EnterLevel();
}

// The scene is loaded once the cover is fully up, so the change is not seen. The cover does not
// close by itself, and the lambda captures nothing, so it does not need this screen to be alive.
void HomeUI::EnterLevel() {
    const auto enterLevel = [] {
        GameManager::Instance()->LoadScene(Configs::SCENE_INDEX::MAIN, false, {});
        UIManager::Instance()->ShowHeartTimer(false);
    };
    UIManager::Instance()->ShowSplashScreen(enterLevel, {}, false);
}

void HomeUI::OnSettingClick() {
    PlayButtonSound();
    UIManager::Instance()->ShowHomeSettingPopup();
}

void HomeUI::OnClickDailyTask() {
    UIManager::Instance()->ShowDailyTask();
}

}  // namespace tindrel
