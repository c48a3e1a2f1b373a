/*
 * Runs the shop as a page and as a popup, and keeps its free-coins offer in step with the shared
 * wait. `OnShowPopup` and `OnHidePopup` bring the page in and out, while `OnShow` and
 * `OnClickClose` serve the popup, whose clicks are refused until its opening tween completes. The
 * offer is compared with the stored wait on every update, and is also refreshed on enabling, on
 * focus and after a grant. Input is held for the whole UI, so a flag records whether this shop
 * owes a release.
 */
#include "screens/shop/shop_view.h"

#include <fmt/format.h>

#include "engine/scene/scenes.h"
#include "engine/ui/alpha_group.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/ui.h"
#include "engine/ui/ui_tweens.h"
#include "foundation/event_manager.h"
#include "foundation/reporting.h"
#include "foundation/user_data.h"
#include "gameplay/flow/game_controller.h"
#include "screens/framework/feedback.h"
#include "screens/framework/ui_manager.h"
#include "screens/shop/free_coins.h"
#include "screens/shop/shop_item_anim.h"

namespace tindrel {

namespace {

constexpr float SHOW_SECONDS = 0.35f;
constexpr float FADE_OUT_SECONDS = 0.5f;
constexpr float INPUT_HOLD_SECONDS = 0.5f;
constexpr float ITEM_INTERVAL = 0.1f;
constexpr int FLYING_COINS = 10;

// Of the list.
constexpr float TOP = 1;
constexpr float BOTTOM = 0;

bool IsAtHome() {
    return Scenes::Get().ActiveIndex() == static_cast<int>(Configs::SCENE_INDEX::HOME);
}

std::string LevelPlacementDetail() {
    const Ref<GameController> game = GameController::Instance();
    // The cast drops the fraction: a progress of 0.375 gives "in_level_37". Without a game
    // controller the detail is empty.
    return game ? fmt::format("in_level_{}", static_cast<int>(100 * game->GetLevelProgress())) : "";
}

}  // namespace

void ShopView::OnCreate() {
    // Stays hidden until `SetupButtonClose` shows it.
    _parts.btnClose->Self().SetActive(false);
}

void ShopView::OnEnable() {
    Popup::OnEnable();
    RefreshFreeCoinState();
    if (!IsAtHome()) EventManager::OnActivePlusCoin->Raise(false);
}

void ShopView::OnStart() {
    _parts.btnClaimVideoCoin->Bind<&ShopView::OnClickClaimVideoCoin>(*this);
}

void ShopView::OnFocus(bool hasFocus) {
    // The wait is measured against the Unix clock, so it may have run out while the app was away.
    if (hasFocus) RefreshFreeCoinState();
}

void ShopView::OnDisable() {
    Popup::OnDisable();
    // The timed release may not run once the shop is disabled, and the whole UI would then stay
    // without input.
    ReleaseInput();
    if (UIManager::IsValid()) UIManager::Instance()->IsShowShop = false;
    EventManager::OnActivePlusCoin->Raise(true);
}

void ShopView::OnUpdate() {
    // Besides running out, the wait can begin behind the shop's back: in the coins popup.
    if (UserData::CanGetFreeCoins() == _isUpdateFreeCoinCoolDown) RefreshFreeCoinState();
    if (!_isUpdateFreeCoinCoolDown) return;

    const FreeCoins::TimeLeft left = FreeCoins::WaitLeft();
    // Only the minutes and seconds parts are written: 754 seconds left reads 12:34.
    _parts.tmpFreeCoin->SetText(fmt::format("{:02}:{:02}", left.minutes().count(), left.seconds().count()));
}

void ShopView::RefreshFreeCoinState() {
    const bool isReady = UserData::CanGetFreeCoins();
    _isUpdateFreeCoinCoolDown = !isReady;
    _parts.notitFreeCoin->SetActive(isReady);
    // During a wait the text is left to `OnUpdate`, which writes the countdown.
    if (isReady) _parts.tmpFreeCoin->SetText("Get");
    EventManager::OnFreeCoinPackStateChange->Raise();
}

void ShopView::OnClickClaimVideoCoin() {
    if (!IsAllowClick) return;
    PlayButtonSound();
    FreeCoins::Request({this, &ShopView::OnFreeCoinsGranted});
}

// Called by `FreeCoins::Request` after it has stored the time and added the coins, so the refresh
// here already sees the new wait. What is left is the animation, the refresh and the report.
void ShopView::OnFreeCoinsGranted() {
    UIManager::Instance()->ShowRewardAnimation(_parts.positionClaimVideoCoin->Position(), FLYING_COINS);
    RefreshFreeCoinState();
    Reporting::Get().LogResourceEarn(ResourceStatisticData::Coins(FreeCoins::AMOUNT, IsAtHome() ? "home" : "in_level",
                                                                  IsAtHome() ? _placement : LevelPlacementDetail(),
                                                                  "watch_ads"));
}

void ShopView::SetData(std::string_view placement) {
    UIManager::Instance()->IsShowShop = true;
    SetPlacement(placement);
}

void ShopView::OnShowPopup(bool useAnim) {
    HoldInput();

    // A scroll still running from `ScrollToCoin` would pull the list away from the top again.
    Tweens::Kill(_parts.scrollRect);
    ScrollRect().SetNormalizedPosition(TOP);
    UIManager::Instance()->ShowHeartTimer(false);
    // Without animation the items go straight to full alpha, and the placement given by the caller
    // is kept.
    if (!useAnim) return ResetItems();

    int place = 0;
    for (const Ref<ShopItemAnim>& item : _parts.itemAnims) {
        // `place` counts active items only, so a hidden one leaves no gap: with the second of
        // three inactive, the delays are 0 and 0.1 s.
        if (item->Self().IsActive()) item->StartAnimation(static_cast<float>(place++) * ITEM_INTERVAL);
    }
    SetPlacement("home_shop");
}

void ShopView::OnHidePopup() {
    UIManager::Instance()->IsShowShop = false;
    UIManager::Instance()->ShowHeartTimer(true);
    // Ends fades that are still running, so that no item stays half visible.
    ResetItems();
}

void ShopView::ResetItems() {
    for (const Ref<ShopItemAnim>& item : _parts.itemAnims) item->Reset();
}

void ShopView::HoldInput() {
    // A release pending from an earlier hold would cut this one short.
    StopRoutine(_inputRelease);
    _holdsInput = true;
    Ui::Get().InputEnabled = false;
    _inputRelease = After(RealSeconds(INPUT_HOLD_SECONDS), [this] { ReleaseInput(); });
}

void ShopView::ReleaseInput() {
    // Acts only if this shop took the input away, so the extra call from `OnDisable` cannot lift a
    // hold made elsewhere.
    if (std::exchange(_holdsInput, false)) Ui::Get().InputEnabled = true;
}

void ShopView::ScrollToCoin(float duration, float delay) {
    ScrollView& list = ScrollRect();
    list.SetNormalizedPosition(TOP);
    Tweens::Kill(&list);
    // Runs from 1 down to 0: at a progress of 0.25 the list stands at 0.75.
    Tweens::Progress(list, duration,
                     [&list](float progress) { list.SetNormalizedPosition(Lerp(TOP, BOTTOM, progress)); })
        .SetDelay(delay)
        .Unscaled();
}

void ShopView::SetupButtonClose() {
    _parts.btnClose->Self().SetActive(true);
    // Without this, a repeated setup would add a second binding and one press would run
    // `OnClickClose` twice.
    _parts.btnClose->OnClick.Clear();
    _parts.btnClose->Bind<&ShopView::OnClickClose>(*this);
}

void ShopView::OnShow() {
    // The flag is false while the opening tween runs, so a second call in that time does nothing.
    // Completion sets it again.
    if (!std::exchange(IsAllowClick, false)) return;
    Reset();
    ShowParticles(true);
    Self().MoveToLastSibling();
    // `OnFadeOut` takes the panel and the mask down to zero alpha, so both are restored before the
    // popup opens again.
    _shell.panel->Alpha = 1;
    _shell.mask->Color.a = _shell.targetAlpha;
    Showing(Tweens::Scale(_shell.panel->Self(), _shell.targetScale, SHOW_SECONDS)).OnComplete(this, [this] {
        IsAllowClick = true;
    });
}

void ShopView::OnClickClose() {
    if (!IsAllowClick) return;
    PlayButtonSound();
    UIManager::Instance()->SetFirsrtSiblingSafeArea();
    ShowParticles(false);
    OnClickHide(true, [this] { AfterClose(); });
    UIManager::Instance()->IsShowShop = false;
}

void ShopView::OnClickHide(bool isFade, Callback callback) {
    if (!IsAllowClick) return;
    Popup::OnClickHide(isFade, std::move(callback));
    PlayButtonSound();
}

void ShopView::OnFadeOut(Callback callback) {
    // Both fades are inserted at time 0 and so run together, on unscaled time.
    BeginHide(std::move(callback))
        .Insert(0, Tweens::Fade(*_shell.panel, 0, FADE_OUT_SECONDS))
        .Insert(0, Tweens::Fade(*_shell.mask, 0, FADE_OUT_SECONDS))
        .Unscaled();
}

void ShopView::AfterClose() {
    ScrollRect().SetNormalizedPosition(TOP);
}

void ShopView::ShowParticles(bool shown) {
    for (const Ref<Node>& effect : _parts.particles) effect->SetActive(shown);
}

}  // namespace tindrel
