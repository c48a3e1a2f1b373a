/*
 * Sets the process up once and then serves as the way to change scenes. Creation brings the stored
 * level and session count up to date, picks a frame rate for the display, keeps this node across
 * scenes and starts the statistics. The install source is reported as soon as its data is ready.
 * Scene loads run as a routine on this node.
 */
#include "gameplay/flow/game_manager.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "engine/core/display.h"
#include "engine/core/log.h"
#include "engine/scene/scenes.h"
#include "engine/scene/world.h"
#include "engine/tween/tween.h"
#include "foundation/user_data.h"
#include "foundation/utils.h"
#include "gameplay/flow/install_source.h"
#include "services/sdk/attribution_component.h"
#include "services/statistics/level_statistics.h"
#include "services/statistics/player_statistics.h"
#include "services/statistics/revenue_statistics.h"

namespace tindrel {
namespace {

constexpr std::array REFRESH_RATES{60, 72, 75, 90, 100, 120, 144, 165, 180, 200, 240};
constexpr int RATE_TOLERANCE = 2;
constexpr int DEFAULT_FRAME_RATE = 60;
constexpr std::size_t TWEEN_CAPACITY = 2000;
constexpr std::size_t SEQUENCE_CAPACITY = 200;

}  // namespace

void GameManager::OnCreate() {
    Singleton::OnCreate();
    UserData::SetCurrentLevel(std::max(UserData::CurrentLevel(), UserData::UnlockedLevel()));
    UserData::SetSessionCount(Utils::SaturatingAdd(UserData::SessionCount(), 1));
    SetUpDisplay();
    World::Get().KeepAcrossScenes(Self());
    SetUpStatistics();
    Tweener::Get().Reserve(TWEEN_CAPACITY + SEQUENCE_CAPACITY);
    UserData::SetLastTotalLevel(Configs::TOTAL_LEVEL);
}

int GameManager::NormalizeRefreshRate(int hertz) {
    const auto near =
        std::ranges::find_if(REFRESH_RATES, [hertz](int rate) { return std::abs(hertz - rate) <= RATE_TOLERANCE; });
    // The first match wins where two ranges overlap: 74 is within 2 of both 72 and 75 and counts
    // as 72. A rate near none of them, such as 50, gives 60.
    if (near == REFRESH_RATES.end()) return DEFAULT_FRAME_RATE;
    // The list ascends, so this finds the smallest listed rate that divides the display's: 144
    // gives 72, 120 gives 60, and 165 gives itself. Every rate divides itself, so there is always
    // a result.
    return *std::ranges::find_if(REFRESH_RATES, [near](int rate) { return *near % rate == 0; });
}

void GameManager::SetUpDisplay() {
    Display& display = Display::Get();
    // Casting NaN or infinity to int is undefined, so those become 0 and end at the default. The
    // cast cuts 59.94 to 59, which the tolerance takes back to 60.
    const int hertz = std::isfinite(display.facts.refreshRate) ? static_cast<int>(display.facts.refreshRate) : 0;
    Log::Info("Device Refresh Rate: {} Hz", hertz);
    display.wishes.keepAwake = true;
    display.wishes.frameRate = NormalizeRefreshRate(hertz);
    display.wishes.verticalSync = false;
    display.wishes.multiTouch = true;
    Log::Info("!!!!===> Devices Info VRam:{} - RAM {}", display.facts.graphicsMemoryMb, display.facts.systemMemoryMb);
}

void GameManager::SetUpStatistics() {
    PlayerStatistics::Instance();
    LevelStatistics::Instance();
    RevenueStatistics::Instance();

    if (!_parts.attribution) return;
    // Data that is already there is reported at once; otherwise the report waits for the event.
    if (_parts.attribution->IsConversionDataReady()) {
        OnConversionDataReady();
    } else {
        _parts.attribution->OnConversionDataReady.Subscribe(this, &GameManager::OnConversionDataReady);
    }
}

void GameManager::OnConversionDataReady() {
    ReportInstallSource(*_parts.attribution);
}

void GameManager::LoadScene(Configs::SCENE_INDEX scene, bool /*isAutoCloseSplash*/, Callback callback) {
    // This node outlasts the caller's scene, so the callback still runs after the change. It must
    // not rely on objects of the old scene.
    Run(LoadSceneRoutine(scene, std::move(callback)));
}

Routine GameManager::LoadSceneRoutine(Configs::SCENE_INDEX scene, Callback callback) {
    Scenes::Get().Load(static_cast<int>(scene));
    while (Scenes::Get().IsLoading()) co_await NextFrame();
    CallIfSet(callback);
}

}  // namespace tindrel
