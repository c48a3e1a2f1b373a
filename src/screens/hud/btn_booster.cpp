/*
 * Runs a booster button in a level: its stock, its lock and what a press does. A press passes a
 * row of checks and then either opens an offer for more or goes to the handler of the booster's
 * type. The slot booster takes effect and is paid for at once, while the other two arm a state in
 * `GameController` that a second press takes back. One button at a time is recorded as in use, and
 * `OnUseBooster` clears that record.
 */
#include "screens/hud/btn_booster.h"

#include <fmt/format.h>

#include "engine/core/log.h"
#include "engine/scene/catalogue.h"
#include "engine/tween/tweens.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "foundation/event_manager.h"
#include "foundation/user_data.h"
#include "gameplay/board/grid_controller.h"
#include "gameplay/flow/game_controller.h"
#include "gameplay/flow/level_controller.h"
#include "gameplay/flow/level_hud.h"
#include "gameplay/flow/loaded_level.h"
#include "screens/framework/feedback.h"
#include "screens/framework/ui_manager.h"
#include "screens/hud/item_reward.h"
#include "screens/tutorial/highlight_overlay.h"
#include "services/sdk/qv_data.h"

namespace tindrel {
namespace {

using Configs::BOOSTER_TYPE;

constexpr float ACTIVE_ICON_DELAY = 0.12f;

constexpr float GAIN_FLASH_SECONDS = 0.5f;
constexpr float GAIN_DELAY = 0.25f;
constexpr float GAIN_END_SCALE = 0.25f;
constexpr float GAIN_SHRINK_SECONDS = 0.45f;
constexpr float GAIN_JUMP_HEIGHT = 20;
constexpr float GAIN_JUMP_SECONDS = 0.5f;
constexpr float PUNCH = 0.5f;
constexpr float PUNCH_SECONDS = 0.25f;
constexpr int PUNCH_VIBRATO = 10;

// A positive change adds to the stock and a negative one spends from it.
void ChangeStock(BOOSTER_TYPE type, int change, std::string_view reason) {
    UserData::SetBoosterUseCount(type, change, InLevelDetail(), reason, "in_level");
}

void Tell(std::string_view message) {
    UIManager::Instance()->ShowToast(message);
}

void Punch(Node& node) {
    // A punch cut short would leave the node at an odd size, so the scale is set back to 1 before
    // the next one starts.
    Tweens::Kill(&node);
    Tweens::PunchScale(node.SetLocalScale(1.0f), Vec3(PUNCH), PUNCH_SECONDS, PUNCH_VIBRATO, 1).Unscaled();
}

}  // namespace

int BtnBooster::AdReward() {
    // A negative remote value counts as 0, so watching an ad cannot take boosters away.
    return std::max(QuorvaneSDK::QV_Data::GetIntData(QuorvaneSDK::QV_Config::REMOTE_BOOSTER_REWARD_NUMS), 0);
}

void BtnBooster::OnEnable() {
    EventManager::OnUpdateBooster->Subscribe(this, &BtnBooster::UpdateUseCount);
    EventManager::OnUseBooster->Subscribe(this, &BtnBooster::UpdateState);
    UpdateUseCount();
}

void BtnBooster::OnStart() {
    _parts.button->Bind<&BtnBooster::OnClickBooster>(*this);
    CheckUnlock();
}

void BtnBooster::OnDisable() {
    EventManager::OnUpdateBooster->Unsubscribe(this);
    EventManager::OnUseBooster->Unsubscribe(this);
}

// The order of the checks matters: a locked button names its level even with an empty stock, and
// an offer opens only for a booster that is unlocked and could be used now.
void BtnBooster::OnClickBooster() {
    PlayButtonSound();
    const GameController& game = *GameController::Instance();
    // A won level stays loaded while the bars slide out.
    if (!LoadedLevel() || LoadedLevel()->Shooters().empty()) return;
    if (game.IsMoveShooter || game.IsUsingSuperBooster) return;
    // The button in use itself gets through, since its second press is what disarms it.
    if (BoosterInUse() && BoosterInUse() != this) return;
    if (_isLock) return Tell(fmt::format("Unlock at level {}", _parts.levelUnlock));
    if (BoosterType() == BOOSTER_TYPE::SLOT && !game.AllowAddDeck) return;
    if (UseCount() <= 0) return OpenOffer();

    switch (BoosterType()) {
        case BOOSTER_TYPE::SLOT: return OnAddDeck();
        case BOOSTER_TYPE::MOVE: return OnMoveShooter();
        case BOOSTER_TYPE::SUPER: return OnSuperShooter();
    }
}

void BtnBooster::OpenOffer() {
    // Captures the type and the reward by value and not the button, so the callback stays valid if
    // the button goes away. The ad reward is the one read when the offer opened.
    const auto grant = [type = BoosterType(), adReward = AdReward()](bool isAds) {
        ChangeStock(type, isAds ? adReward : COIN_PACK, isAds ? "watch_ads" : "exchange");
    };
    UIManager::Instance()->ShowGetView(*this, grant, true);
}

void BtnBooster::OnAddDeck() {
    Log::Info("Add Deck");
    if (BoosterInUse()) return;
    if (!IsUsable()) return Tell("Maximum deck reached!");

    // The deck grows before the icon is checked, so using the last free slot shows the inactive
    // picture straight away.
    LoadedGrid()->AddDeck();
    ChangeStock(BoosterType(), -1, "use_booster");
    CheckActiveIcon();
    // `UpdateState` answers this on each enabled booster button and clears the one in use.
    EventManager::OnUseBooster->Raise();
    EventManager::OnUseBoosterWithType->Raise(BoosterType());
}

// Works as a switch: armed, it disarms; otherwise it arms if some shooter can be moved. The stock
// is left alone here.
void BtnBooster::OnMoveShooter() {
    if (GameController::Instance()->CurrentBooster() == BOOSTER_STATE::MOVE_SHOOTER) {
        Disarm();
        EventManager::OnCheckMoveShooterBooster->Raise();
    } else if (IsUsable()) {
        Arm(BOOSTER_STATE::MOVE_SHOOTER);
    } else {
        Tell("No movable shooters available!");
        ActiveEffect(false);
    }
}

void BtnBooster::OnSuperShooter() {
    if (GameController::Instance()->IsUsingSuperBooster) return;
    if (GameController::Instance()->CurrentBooster() == BOOSTER_STATE::SUPPER_BOOSTER) {
        // The deck highlight goes on with arming and has to be taken off with disarming, as
        // `Disarm` does not know about it.
        LoadedGrid()->StopHightLightDeck();
        Disarm();
        EventManager::OnCheckSuperShooterBooster->Raise();
    } else if (IsUsable()) {
        LoadedGrid()->HightLightDeck();
        Arm(BOOSTER_STATE::SUPPER_BOOSTER);
    } else {
        Tell("No shooters in deck to upgrade!");
        ActiveEffect(false);
    }
}

void BtnBooster::Arm(BOOSTER_STATE state) {
    SetBoosterInUse(this);
    GameController::Instance()->SetCurrentBooster(state);
    // The HUD clears the booster effects before this button lights its own; the other way round,
    // its own could go out again.
    LevelHud::Get().DisableEffectBooster();
    ActiveEffect(true);
}

void BtnBooster::Disarm() {
    GameController::Instance()->SetCurrentBooster(BOOSTER_STATE::NONE);
    LevelHud::Get().DisableEffectBooster();
    SetBoosterInUse(nullptr);
}

// Presses the button in use once more to disarm it, click sound included. A check in
// `OnClickBooster` may turn that press away, so the record is cleared afterwards in any case.
void BtnBooster::OnForceDisable() {
    if (BoosterInUse() == this) OnClickBooster();
    SetBoosterInUse(nullptr);
}

void BtnBooster::UpdateState() {
    SetBoosterInUse(nullptr);
}

int BtnBooster::UseCount() const {
    return UserData::GetBoosterUseCount(BoosterType());
}

// Without a loaded grid no booster is usable. The slot booster needs fewer than `MAX_DECK` queue
// elements, the move booster a shooter that can move, and the super booster a shooter in the deck.
bool BtnBooster::IsUsable() const {
    const GridController* grid = LoadedGrid();
    if (!grid) return false;
    if (BoosterType() == BOOSTER_TYPE::SLOT) return std::ssize(grid->QueueElements) < Configs::MAX_DECK;
    return BoosterType() == BOOSTER_TYPE::MOVE ? grid->HasAvailableMoveableShooter() : grid->HasShooterInDeck();
}

// A stock of 3 shows "3" on badge picture 1; a stock of 0 hides the number and shows the plus on
// picture 0.
void BtnBooster::UpdateUseCount() {
    const int count = UseCount();
    _parts.textCount->SetText(std::to_string(count));
    _parts.textCount->Self().SetActive(count > 0);
    _parts.btnPlus->SetActive(count <= 0);
    _parts.badge->SetPicture(_parts.iconImages[count > 0 ? 1 : 0]);
}

void BtnBooster::CheckUnlock() {
    // With an unlock level of 8, the button is locked at level 7 and open at level 8.
    _isLock = UserData::CurrentLevel() < _parts.levelUnlock;
    _parts.frameLock->SetActive(_isLock);
    _parts.framePreview->SetActive(!_isLock);
    _parts.badge->Self().SetActive(!_isLock);
    _parts.txtLevelUnlock->SetText(fmt::format("Level {}", _parts.levelUnlock));
}

void BtnBooster::CheckActiveIcon() {
    UpdateUseCount();
    const bool isUsable = IsUsable();
    for (const Icon& icon : _parts.icons) icon.image->SetPicture(isUsable ? icon.active : icon.deactive);
}

void BtnBooster::ActiveEffect(bool isActive) {
    _parts.eff->SetActive(isActive);
}

void BtnBooster::ActiveBtn(int index) {
    const Icon& icon = _parts.icons.at(static_cast<std::size_t>(index));
    // Holds a reference into `_parts.icons`, so that list must not change size while the timer
    // runs.
    After(RealSeconds(ACTIVE_ICON_DELAY), [&icon] { icon.image->SetPicture(icon.active); });
}

void BtnBooster::SetActive(bool active) {
    _parts.button->Interactable = active;
}

// Flies a copy of the reward from `startTarget` to this button. Both moves wait 0.25 s; the
// shrinking ends at 0.7 s and the jump at 0.75 s, so the item is already small when it lands.
void BtnBooster::ShowBoosterGain(const Image& startTarget, int value) {
    HighlightOverlay& overlay = UIManager::Instance()->HighlightOverlay();
    Node* item = Catalogue::Get().Instantiate(ItemReward::ADDRESS, &overlay.Self());
    if (!item) return;
    item->Get<ItemReward>()->SetData(startTarget.GetPicture(), value);
    overlay.HighlightObject(*item, GAIN_FLASH_SECONDS);
    item->SetPosition(startTarget.Self().Position());

    Tweens::Scale(*item, GAIN_END_SCALE, GAIN_SHRINK_SECONDS).SetDelay(GAIN_DELAY).SetEase(Ease::IN_SINE).Unscaled();
    // The item outlasts this scene, so it must see to its own end.
    Tweens::Jump(*item, _parts.framePreview->Position(), GAIN_JUMP_HEIGHT, GAIN_JUMP_SECONDS)
        .SetDelay(GAIN_DELAY)
        .SetEase(Ease::IN_SINE)
        .Unscaled()
        .OnComplete(item, [item, button = Ref<Node>(Self())] {
            // The reference is empty if the button went away with its scene; the item is destroyed
            // either way.
            if (button) Punch(*button);
            item->Destroy();
        });
}

}  // namespace tindrel
