/*
 * Pays out a won level by way of a debt kept in the store. `SetData` records the plain reward as
 * owed, `Claim` replaces it with the claimed amount, and `DelayClose` pays it, loads the level and
 * dismisses the popup. Both buttons end in `Claim`, which lets one call through for each
 * `SetData`. The waits are routines of this view, so disabling it stops them, while the debt
 * outlives it.
 */
#include "screens/popups/win_view.h"

#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/core/store.h"
#include "engine/tween/tweens.h"
#include "engine/ui/copy_look.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "foundation/reporting.h"
#include "foundation/sfx_manager.h"
#include "foundation/user_data.h"
#include "foundation/utils.h"
#include "gameplay/flow/game_controller.h"
#include "gameplay/flow/level_hud.h"
#include "screens/framework/feedback.h"
#include "screens/framework/ui_manager.h"
#include "screens/popups/level_exit.h"
#include "screens/popups/notice_views.h"
#include "services/sdk/mediation_manager.h"
#include "services/sdk/qv_data.h"
#include "services/sdk/sdk_manager.h"

namespace tindrel {

using Configs::SOUND_INDEX;
using QuorvaneSDK::QV_Data;
namespace QV_Config = QuorvaneSDK::QV_Config;

namespace {

// Serves both the label of the ad button and the claim, so that they agree: a reward of 50 shows
// 100 and pays 100.
constexpr int AD_MULTIPLIER = 2;

constexpr std::string_view NOTICE_SHOWN_KEY = "IsShowInComingAds";
// Zero, or no entry at all, means that nothing is owed.
constexpr std::string_view OWED_COINS_KEY = "OwedWinCoins";
constexpr std::string_view OWED_REASON_KEY = "OwedWinCoinsReason";

constexpr float FANFARE_VOLUME = 0.4f;
constexpr float BANG_VOLUME = 0.6f;
constexpr float WHISTLE_SECONDS = 0.3f;
constexpr float BETWEEN_BANGS_SECONDS = 1;

// The stages of the close, one after the other.
constexpr float BEFORE_COINS_SECONDS = 0.5f;
// Counted from the launch of the coins. The first lands after its two legs, 2 * 0.5 = 1 s, so the
// credit comes about when it arrives. The tenth lands at 9 * 0.05 + 1 = 1.45 s, before the hide at
// 2 s.
constexpr float BEFORE_CREDIT_SECONDS = 1;
constexpr float BEFORE_HIDE_SECONDS = 1;

constexpr int FLYING_COINS = 10;
constexpr float COIN_STAGGER = 0.05f;
constexpr float COIN_LEG_SECONDS = 0.5f;
constexpr int SCATTER_STEPS = 50;

void PlaySound(SOUND_INDEX sound, float volume = 1) {
    SFXManager::Instance()->PlaySound(sound, volume);
}

/// From -1 up to 1.
float Scatter() {
    // The cast has to come before the division, since dividing the integers would leave only -1, 0
    // and 1. A draw of 25 gives 0.5.
    return static_cast<float>(Random::Range(-SCATTER_STEPS, SCATTER_STEPS)) / SCATTER_STEPS;
}

}  // namespace

void WinView::SetData(int coinReward) {
    // A close still pending from an earlier show would otherwise pay the new debt, load a level
    // and dismiss this popup.
    StopAllRoutines();
    // Has to precede `Owe`, which overwrites the stored amount: an earlier 50 that is still owed
    // would be lost under the new reward.
    PayOwedCoins();
    // Saved in the frame that saves the win, so that the win always comes with its coins.
    Owe(coinReward, false);
    LevelHud::Get().DisableEffectBooster();
    PlaySound(SOUND_INDEX::WIN_GAME, FANFARE_VOLUME);
    Run(PlayExplosionParticle());

    const int level = UserData::CurrentLevel();
    _coinReward = coinReward;
    _isClaimed = false;
    _parts.frameBtn->SetActive(true);
    _parts.frameClaimed->SetActive(false);
    _parts.txtCoinReward->SetText(std::to_string(AD_MULTIPLIER * coinReward));
    _parts.txtCoinNormal->SetText(std::to_string(coinReward));
    // Below the remotely configured level only the plain claim is offered.
    _parts.btnRewardAd->SetActive(level >= QV_Data::GetIntData(QV_Config::REMOTE_LEVEL_RW_XCOINS));
    SetupElementProgression();
    UIManager::Instance()->ShowPlusCoinIcon(false);

    QuorvaneSDK::SDKManager::PushAFEvent(fmt::format("completed_level_{}", level));
    LevelExit::Track("win");
    LevelExit::LogLevelEnd(LevelExit::Outcome::WIN);
}

void WinView::SetupElementProgression() {
    const int level = UserData::CurrentLevel();
    const std::string nextLevel = GameController::Instance()->GetLevelPath(Utils::SaturatingAdd(level, 1));
    // The path of the next level gives an id, and the row whose `LevelUnlock` equals it holds the
    // preview. Without such a row the holder frame and the current level number are shown instead.
    const auto* row = GetCurrentElement(_parts.previews.filter.GetIdByName(nextLevel));
    _parts.framePreview->SetActive(row != nullptr);
    _parts.frameHolder->SetActive(row == nullptr);
    if (!row) return _parts.txtLevel->SetText(std::to_string(level));

    // The alternative picture needs both the ice element and the remote switch. The title is the
    // same either way.
    const bool isAlternative =
        row->Element == Configs::ELEMENT::ICE && QV_Data::GetBoolData(QV_Config::REMOTE_ENABLE_ALT_OBSTACLE);
    _parts.imgElement->SetPicture(isAlternative ? row->Preview_Ab_Test : row->Preview);
    _parts.imgElement->SetNativeSize();
    _parts.txtElement->SetText(row->Title);
}

const ElementData::DataProgression* WinView::GetCurrentElement(int id) const {
    const auto& rows = _parts.previews.elements.Data;
    const auto row = std::ranges::find(rows, id, &ElementData::DataProgression::LevelUnlock);
    // Points at the row in the table, not at a copy, so it is good only while the rows stay where
    // they are.
    return row == rows.end() ? nullptr : &*row;
}

// The bangs fall 0.3 s and 1.3 s after the whistle starts.
Routine WinView::PlayExplosionParticle() {
    PlaySound(SOUND_INDEX::FIREWORK_WHISTLE);
    co_await Seconds(WHISTLE_SECONDS);
    PlaySound(SOUND_INDEX::FIREWORK_EXPLODE, BANG_VOLUME);
    co_await Seconds(BETWEEN_BANGS_SECONDS);
    PlaySound(SOUND_INDEX::FIREWORK_EXPLODE, BANG_VOLUME);
}

void WinView::OnClickClaimReward() {
    if (_isClaimed || !IsAllowClick) return;
    PlayButtonSound();
    // `_isClaimed` stays false while the ad runs, because the claim is made only in the callback.
    // Until then the store still holds the plain reward.
    WatchAd("x2_coin", [this] {
        VibrateLightest();
        Claim(true);
        LevelExit::Track("claim_gold_ad");
    });
}

void WinView::OnClickNextLevel() {
    // A press while the popup moves would run the ad step of a claim that does not happen.
    if (_isClaimed || !IsAllowClick) return;
    LevelExit::Track("claim_gold_normal");
    PlayButtonSound();
    // The notice takes the place of the interstitial for this one press.
    if (CheckShowIncomingAd1()) {
        UIManager::Instance()->ShowIncomingAdsView();
    } else {
        Log::Info("Show Interstitial Ads");
        QuorvaneSDK::MediationManager::Instance()->ShowInterstitials(IncomingAdsView::PLACEMENT);
    }
    VibrateLightest();
    Claim(false);
}

// Asking uses the answer up: the key is set just before true is returned, so call this only when
// the notice will be shown. A player below the level does not set the key and can still get the
// notice later. A configured level of 0 turns it off.
bool WinView::CheckShowIncomingAd1() {
    if (UserData::IsNoAds() || UserData::CheckUniqueKey(NOTICE_SHOWN_KEY)) return false;
    const int fromLevel = QV_Data::GetIntData(QV_Config::REMOTE_LEVEL_SHOW_AD_INCOMING);
    if (fromLevel == 0 || UserData::CurrentLevel() < fromLevel) return false;
    UserData::SetUniqueKey(NOTICE_SHOWN_KEY);
    return true;
}

void WinView::Claim(bool isReward) {
    // Reads and sets the flag in one step, so a second claim returns before it can overwrite the
    // debt or start another close.
    if (std::exchange(_isClaimed, true)) return;
    const int coins = isReward ? AD_MULTIPLIER * _coinReward : _coinReward;
    // Replaces the debt from `SetData` and does not add to it: with a reward of 50, an ad claim
    // turns the owed 50 into 100.
    Owe(coins, isReward);

    _parts.txtClaimed->SetText(fmt::format("+{}", coins));
    _parts.frameClaimed->SetActive(true);
    _parts.frameBtn->SetActive(false);
    // The buttons are hidden by now, but their frame still gives the coins their starting
    // position.
    Run(DelayClose(_parts.frameBtn));
}

Routine WinView::DelayClose(Ref<Node> origin) {
    PlaySound(SOUND_INDEX::COIN_FRAME);
    co_await Seconds(BEFORE_COINS_SECONDS);
    for (int i = 0; i < FLYING_COINS; ++i) FlyCoin(origin->Position(), COIN_STAGGER * static_cast<float>(i));

    co_await Seconds(BEFORE_CREDIT_SECONDS);
    // If the popup is disabled before this point, the routine ends and the debt waits in the store
    // for the next `PayOwedCoins`.
    PayOwedCoins();
    GameController::Instance()->LoadLevel(false);

    co_await Seconds(BEFORE_HIDE_SECONDS);
    Dismiss(true);
}

void WinView::FlyCoin(const Vec3& from, float delay) {
    UIManager& ui = *UIManager::Instance();
    Node& coin = CopyLook(*_parts.iconCoin, ui.Coin().Self());
    coin.SetPosition(from);
    // The first leg ends up to one unit away on each axis, so the coins burst apart before the
    // second leg gathers them at the counter.
    const Vec3 scatter{Scatter(), Scatter(), Scatter()};
    // Unscaled, or the shop would stop them in mid-air over its page.
    Tweens::NewSequence(coin)
        .Append(Tweens::Move(coin, from + scatter, COIN_LEG_SECONDS))
        .Append(Tweens::Move(coin, ui.CoinPos(), COIN_LEG_SECONDS))
        .SetDelay(delay)
        .Unscaled()
        .OnComplete(&coin, [&coin] {
            coin.Destroy();
            VibrateLightest();
            PlaySound(SOUND_INDEX::COIN_EARN);
        });
}

void WinView::Owe(int coins, bool isReward) {
    Store::Get().SetString(OWED_REASON_KEY, isReward ? "watch_ads" : "reward");
    // Written last because `PayOwedCoins` goes by the amount: once it is there, its reason is too.
    Store::Get().SetInt(OWED_COINS_KEY, coins);
}

void WinView::PayOwedCoins() {
    const int coins = Store::Get().GetInt(OWED_COINS_KEY, 0);
    if (coins <= 0) return;
    // Cleared before the credit, so that a further call finds nothing and cannot pay the same
    // coins again.
    Store::Get().SetInt(OWED_COINS_KEY, 0);
    UserData::AddCoin(coins);
    LogResourceCoin(coins, Store::Get().GetString(OWED_REASON_KEY));
}

void WinView::LogResourceCoin(int amount, std::string_view reason) {
    Reporting::Get().LogResourceEarn(ResourceStatisticData::Coins(amount, "finish_level", "finish_level_win", reason));
}

void WinView::OnClickHide(bool isFade, Callback callback) {
    Popup::OnClickHide(isFade, std::move(callback));
    UIManager::Instance()->IsShowPopup = false;
}

void WinView::OnDisable() {
    Popup::OnDisable();
    StopAllRoutines();
    if (UIManager::IsValid()) UIManager::Instance()->ShowPlusCoinIcon(true);
}

}  // namespace tindrel
