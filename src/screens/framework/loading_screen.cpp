/*
 * Runs a loading bar for four seconds, then picks the first scene, loads it and fades itself out.
 * When the bar ends, `ForceDoneLoad` applies the remote interface settings and starts the load;
 * its callback goes through `DisableLoading`, whose fade ends in hiding the screen and starting
 * the music.
 */
#include "screens/framework/loading_screen.h"

#include <cmath>

#include <fmt/format.h>

#include "engine/ui/alpha_group.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/ui_tweens.h"
#include "foundation/sfx_manager.h"
#include "foundation/user_data.h"
#include "foundation/utils.h"
#include "gameplay/flow/game_manager.h"
#include "screens/framework/ui_manager.h"
#include "services/sdk/qv_data.h"

namespace tindrel {

using QuorvaneSDK::QV_Data;
namespace QV_Config = QuorvaneSDK::QV_Config;

namespace {

constexpr float LOADING_TIME_OUT = 4;
constexpr float FADE_SECONDS = 0.35f;

constexpr float HOP_HEIGHT = 30;
constexpr float HOP_SECONDS = 0.4f;
constexpr float HOP_STAGGER = 0.1f;

constexpr std::string_view FIRST_OPEN_KEY = "first_time_open_game";

bool IsFirstSession() {
    return UserData::SessionCount() == 1;
}

bool GoesStraightToALevel() {
    const int upToLevel = QV_Data::GetIntData(QV_Config::REMOTE_DIRECT_TO_GAMEPLAY_MIN_LEVEL);
    // With 5, players up to and including level 5 go straight in; 0 leaves the choice to the
    // session count.
    return upToLevel == 0 ? IsFirstSession() : UserData::CurrentLevel() <= upToLevel;
}

void StartMusic() {
    // Applied once, as the key is set right away, so a music setting that the player changes later
    // is not overwritten by the remote one.
    if (IsFirstSession() && !UserData::CheckUniqueKey(FIRST_OPEN_KEY)) {
        UserData::SetUniqueKey(FIRST_OPEN_KEY);
        UserData::SetIsMusic(!QV_Data::GetBoolData(QV_Config::REMOTE_DISABLE_GAMEPLAY_BGM));
    }
    SFXManager::Instance()->PlayMusic();
}

}  // namespace

void LoadingScreen::ForceDoneLoad() {
    if (!IsLoading) return;
    UIManager& ui = *UIManager::Instance();
    ui.SetThemeIndex(QV_Data::GetIntData(QV_Config::REMOTE_THEME_INDEX));
    ui.SetIsEnableAltUI(QV_Data::GetBoolData(QV_Config::REMOTE_ENABLE_ALT_UI));

    const bool toLevel = GoesStraightToALevel();
    GameManager::Instance()->LoadScene(toLevel ? Configs::SCENE_INDEX::MAIN : Configs::SCENE_INDEX::HOME, false,
                                       [this] {
                                           DisableLoading({});
                                           // Comes after `DisableLoading`, whose `SetActive(true)`
                                           // would run `OnEnable` on an inactive screen and raise
                                           // the flag again.
                                           IsLoading = false;
                                       });
    if (toLevel) ui.ShowHeartTimer(false);
}

void LoadingScreen::DisableLoading(const Callback& callback) {
    Self().SetActive(true);
    CallIfSet(callback);
    Tweens::Fade(*_parts.canvasGroup, 0, FADE_SECONDS).Unscaled().OnComplete(this, [this] {
        Self().SetActive(false);
        StartMusic();
    });
}

void LoadingScreen::OnStart() {
    Tweens::Progress(*this, LOADING_TIME_OUT, [this](float progress) { ShowProgress(progress); })
        .SetEase(Ease::LINEAR)
        .OnComplete(this, [this] { ForceDoneLoad(); });
    // Saturates, so the count stays at its maximum instead of overflowing.
    UserData::SetPlayCount(Utils::SaturatingAdd(UserData::PlayCount(), 1));

    float delay = 0;
    // Each icon starts 0.1 seconds after the one before, which makes a wave.
    for (Rect* icon : _parts.loadingIcons) {
        Tweens::Slide(*icon, Axis::Y, icon->AnchoredPosition().y + HOP_HEIGHT, HOP_SECONDS)
            .SetLoops(Tween::FOREVER, Tween::Loop::BACK_AND_FORTH)
            .SetDelay(delay)
            .SetId(this);
        delay += HOP_STAGGER;
    }
}

void LoadingScreen::OnDisable() {
    // The hops loop forever under this id, so they have to be stopped here.
    Tweens::Kill(this);
}

void LoadingScreen::ShowProgress(float progress) {
    _parts.progressText->SetText(fmt::format("Loading {}%...", std::lrint(progress * 100)));
    _parts.progressBar->FillAmount = progress;
}

}  // namespace tindrel
