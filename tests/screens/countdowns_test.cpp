#include <chrono>
#include <functional>
#include <regex>
#include <set>

#include "engine/core/time.h"
#include "foundation/lives_manager.h"
#include "foundation/user_data.h"
#include "screens/home_fixture.h"
#include "screens/shop/free_coins.h"

namespace tindrel {
namespace {

namespace chrono = std::chrono;
using testing::AnyOf;
using testing::Contains;
using testing::ElementsAre;
using testing::Not;

/// A time left on screen, and what it counts down to.
struct Countdown {
    const char* name;
    const char* arrange;          ///< Script lines before the launch.
    std::function<void()> grant;  ///< What the player is given at home.
    const char* open;             ///< The script that brings it on screen from home.
    /// Of the wall clock; none for a wait that runs on the game's own time.
    std::function<double()> secondsLeft;
    std::function<bool(const Session&)> hasCome;
    const char* last;  ///< What it reads in the last second of the wait.
    const char* next;  ///< What it reads once the wait is over.
};

const auto NOTHING = [] {};

double RefillLeft() {
    return LivesManager::Instance()->GetNearestRefillTime();
}

auto LivesAre(int lives) {
    return [lives](const Session&) { return LivesManager::Lives() == lives; };
}

double SecondsToMidnight() {
    const LocalTime now = Time::ToLocal(Time::Utc());
    return chrono::duration<double>(chrono::floor<chrono::days>(now) + chrono::days(1) - now).count();
}

const Countdown COUNTDOWNS[] = {
    {"LivesInTheTopBar", "set userLives 3", NOTHING, "", RefillLeft, LivesAre(4), "00:01", "30:00"},
    {"LivesInTheirPopup", "set userLives 3", NOTHING, "press UIManager.ShowBuyHeartView\n until BuyHeartView",
     RefillLeft, LivesAre(4), "00:01", "30:00"},
    {"LivesInALevel", "set userLives 3", NOTHING, "press HomeUI.OnPlayClick\n until playing", RefillLeft, LivesAre(3),
     "00:01", "30:00"},
    {"LivesInTheShop", "set userLives 3", NOTHING, "press NavBarBtn.OnClick#0\n wait 1", RefillLeft, LivesAre(4),
     "00:01", "30:00"},
    {"InfiniteLivesInALevel", "", [] { LivesManager::Instance()->AddInfinityTime(1); },
     "press HomeUI.OnPlayClick\n until playing", [] { return LivesManager::Instance()->InfinitiTime().count(); },
     [](const Session&) { return !LivesManager::IsInfinityLives(); }, "00:00:01", "Full"},
    {"DailyTasksToMidnight", "", NOTHING, "press HomeUI.OnClickDailyTask\n until DailyTaskView", SecondsToMidnight,
     [](const Session&) { return SecondsToMidnight() > 3; }, "00:00:01", "24:00:00"},
    {"FreeCoinsInTheShop", "", NOTHING,
     "press NavBarBtn.OnClick#0\n wait 1\n press ShopView.OnClickClaimVideoCoin\n wait 30",
     [] { return static_cast<double>(FreeCoins::WaitLeft().to_duration().count()); },
     [](const Session&) { return UserData::CanGetFreeCoins(); }, "00:01", "Get"},
    {"TheRewardOfAnAd", "ads wait", NOTHING,
     "press UIManager.ShowBuyCoinPopup\n until BuyCoinView\n press BuyCoinView.OnGetFree\n wait 0.5", nullptr,
     [](const Session& game) { return game.Shows("Reward earned!"); }, "Reward in 1", "Reward earned!"},
};

class CountdownTest : public HomeFixture, public testing::WithParamInterface<Countdown> {
protected:
    /// The times left that the screen shows, and the text that follows them.
    std::set<std::string> Readings() {
        const std::regex timeLeft(R"(\d\d(:\d\d)+|Reward in \d+)");
        std::set<std::string> readings;
        for (const std::string& text : Game().Texts()) {
            if (std::regex_match(text, timeLeft) || text == GetParam().next) readings.insert(text);
        }
        return readings;
    }
};

// Down to the last fraction of a second, a wait reads as a second left, and never as none; what it waits for comes as
// soon as it reads none.
TEST_P(CountdownTest, TheLastSecondReadsAsOneUntilTheWaitIsOver) {
    const Countdown& countdown = GetParam();
    LaunchHome(countdown.arrange);
    countdown.grant();
    Run(countdown.open);
    // Half a second off the whole seconds of the wait, which ticks on its own whole seconds.
    if (countdown.secondsLeft) Game().Clock().Advance(countdown.secondsLeft() - 3.5);
    Run("wait 1");
    ASSERT_FALSE(countdown.hasCome(Game()));

    std::set<std::string> waiting;
    std::set<std::string> lastFrame;
    for (int frame = 0; !countdown.hasCome(Game()); ++frame) {
        ASSERT_LT(frame, 5 * 60) << "still waiting";
        lastFrame = Readings();
        waiting.insert(lastFrame.begin(), lastFrame.end());
        Game().RunFrames();
    }
    EXPECT_THAT(waiting, Not(Contains(AnyOf("00:00", "00:00:00", "Reward in 0"))));
    EXPECT_THAT(lastFrame, ElementsAre(countdown.last));
    // A label that refreshes itself before the clocks move in a frame follows them in the next.
    Game().RunFrames();
    EXPECT_THAT(Readings(), ElementsAre(countdown.next));
}

INSTANTIATE_TEST_SUITE_P(, CountdownTest, testing::ValuesIn(COUNTDOWNS),
                         [](const testing::TestParamInfo<Countdown>& row) { return std::string(row.param.name); });

}  // namespace
}  // namespace tindrel
