#include "screens/shop/free_coins.h"

#include <algorithm>

#include <fmt/format.h>

#include "engine/core/time.h"
#include "foundation/screen_overlay.h"
#include "foundation/user_data.h"
#include "services/sdk/mediation_manager.h"

namespace tindrel::FreeCoins {

namespace chrono = std::chrono;

TimeLeft WaitLeft() {
    const chrono::seconds readyAt(UserData::LastFreeCoinsTime() + Configs::FREE_REWARD_COOLDOWN_SECONDS);
    // By the whole seconds of the clock, as the offer itself returns: what is left of the last one counts as one.
    const chrono::seconds left = readyAt - chrono::seconds(Time::UnixSeconds());
    return TimeLeft(std::max(left, chrono::seconds::zero()));
}

void Request(Reply<> granted) {
    if (!UserData::CanGetFreeCoins()) {
        // The whole minutes of the wait, except that its last minute reads as one and never as none.
        const auto minutes = std::max(WaitLeft().minutes(), chrono::minutes(1));
        return ScreenOverlay::Get().ShowToast(fmt::format("Please wait {:02} Minutes!", minutes.count()));
    }
    QuorvaneSDK::MediationManager::Instance()->ShowRewarded("buy_coin", [granted = std::move(granted)](bool isEarned) {
        if (!isEarned) return;
        UserData::SetLastFreeCoinsTime(Time::UnixSeconds());
        UserData::AddCoin(AMOUNT);
        granted();
    });
}

}  // namespace tindrel::FreeCoins
