/*
 * Updates the coin and heart displays of the top bar from the player's data and shows, hides or
 * moves their parts. Nothing here watches the data: whoever changes coins or lives has to call the
 * matching update. It also hands out the places of the coin and heart icons, which animations aim
 * at.
 */
#include "engine/ui/alpha_group.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/ui_tweens.h"
#include "foundation/lives_manager.h"
#include "foundation/user_data.h"
#include "screens/framework/animate_text.h"
#include "screens/framework/ui_manager.h"

namespace tindrel {
namespace {

constexpr float COIN_FRAME_IN_X = -150;
constexpr float COIN_FRAME_OUT_X = 200;
constexpr float COIN_FRAME_SECONDS = 0.5f;

}  // namespace

void UIManager::ShowHeartTimer(bool isShow) {
    _parts.timerGroup->SetActive(isShow);
}

void UIManager::ShowPlusCoinIcon(bool isShow) {
    _parts.plusCoinIcon->SetActive(isShow);
}

void UIManager::EnableCoinGroup(bool isEnable) {
    // Hidden by alpha and not switched off, so the coin keeps the position that `CoinPos` reports.
    // Interaction goes with it, or an invisible button could still be pressed.
    _parts.coinGroup->Alpha = isEnable ? 1 : 0;
    _parts.coinGroup->Interactable = isEnable;
}

void UIManager::MoveBackBackSideFrameCoin(bool moveOut) {
    // It is the coin's parent that slides, taking along what else sits in the frame.
    Rect& frame = Rect::Of(*Coin().Self().Parent());
    Tweens::Slide(frame, Axis::X, moveOut ? COIN_FRAME_OUT_X : COIN_FRAME_IN_X, COIN_FRAME_SECONDS)
        .SetEase(Ease::IN_BACK);
}

void UIManager::SetFirsrtSiblingSafeArea() {
    _parts.safeArea->MoveToFirstSibling();
}

void UIManager::UpdateCoin() {
    _parts.textCoin->SetText(UserData::Coin(), true);
}

void UIManager::UpdateHeartCount() {
    const bool isInfinite = LivesManager::IsInfinityLives();
    _parts.heartIcon->SetPicture(isInfinite ? "ui/heart_infinite" : "ui/heart");
    _parts.heartCountText->Self().SetActive(!isInfinite);
    // Set even while the text is hidden, so the number is right when infinite lives end and the
    // text returns.
    _parts.heartCountText->SetText(std::to_string(LivesManager::Lives()));
    UpdateHeartTimer();
}

void UIManager::UpdateHeartTimer() {
    _parts.timerText->SetText(LivesManager::TimerText());
}

Vec3 UIManager::CoinPos() const {
    return Coin().Self().Position();
}

Rect& UIManager::HeartIcon() const {
    return _parts.heartIcon->Frame();
}

}  // namespace tindrel
