/*
 * Checks the count of lives, the refill timer and the infinite window against a clock that tests
 * move at will. Launch writes the saved values and then creates the manager, as a start of the
 * game would. Time then passes in two ways: clock.Advance jumps, while RunFor plays frames in
 * which the manager can tick. The last tests cover the text form in which instants are saved.
 */
#include "foundation/lives_manager.h"

#include "foundation/event_manager.h"
#include "foundation/foundation_fixture.h"
#include "foundation/time_stamp.h"

namespace tindrel {
namespace {

using namespace std::chrono_literals;
using testing::ElementsAre;

class LivesTest : public FoundationFixture {
protected:
    // Counts from the clock at the moment of the call, so the same offset gives another stamp once
    // time has moved.
    std::string StampIn(std::chrono::seconds offset) const { return FormatTimeStamp(clock.Now() + offset); }

    LivesManager& Launch(int lives, std::string refillStamp = {}) {
        // The values must be stored before the manager is made, because it reads them as it
        // starts. What it reports while starting is cleared, so lines holds just what the test
        // causes.
        store.SetInt("userLives", lives);
        store.SetString("CountdownHeartStartTime", std::move(refillStamp));
        LivesManager& manager = NewNode().Add<LivesManager>();
        spy.Watch(*EventManager::OnUpdateLives, "OnUpdateLives");
        spy.lines.clear();
        return manager;
    }
};

TEST_F(LivesTest, SpendingALifeStartsTheTimerAndLaterOnesKeepIt) {
    Launch(5);
    EXPECT_EQ(LivesManager::TimerText(), "Full");

    LivesManager::UpdateLives(-1, "", "");
    EXPECT_THAT(spy.lines, ElementsAre("OnUpdateLives", "BALANCE_HEART=null"));
    EXPECT_EQ(LivesManager::TimerText(), "30:00");

    // 1675 of the 1800 seconds have gone, which leaves 125, or 02:05. Spending nine of four lives
    // stops at 0 and doesn't restart the timer.
    clock.Advance(1675);
    LivesManager::UpdateLives(-9, "", "");
    EXPECT_EQ(store.GetInt("userLives", -1), 0);
    EXPECT_EQ(LivesManager::TimerText(), "02:05");
}

TEST_F(LivesTest, RefillKeepsTheElapsedPartOfAPeriod) {
    // 65 minutes are two periods of 30 and 5 minutes over. Two lives are added, and the stamp
    // moves to 5 minutes ago, so 1500 seconds remain.
    const LivesManager& manager = Launch(1, StampIn(-65min));
    EXPECT_EQ(LivesManager::Lives(), 3);
    EXPECT_EQ(LivesManager::StartLivesTimeStamp(), StampIn(-5min));
    EXPECT_EQ(manager.GetNearestRefillTime(), 1500);
}

TEST_F(LivesTest, ALongAbsenceFillsTheLivesAndEndsTheTimer) {
    // The time since this stamp is worth far more lives than there is room for. The count stops at
    // 5 and the stamp is cleared.
    const LivesManager& manager = Launch(4, "01/01/0001 00:00:00");
    EXPECT_EQ(LivesManager::Lives(), 5);
    EXPECT_EQ(LivesManager::StartLivesTimeStamp(), "");
    EXPECT_EQ(manager.LivesRefillTime(), 0s);
    EXPECT_EQ(manager.GetNearestRefillTime(), 0);
}

TEST_F(LivesTest, BuyingFullLivesLeavesNoTimerThatWouldGiveOneBack) {
    Launch(1, StampIn(-29min));
    LivesManager::UpdateLives(5, "", "");
    // Had the old stamp survived the purchase, this hour would count as refill time, and the life
    // spent next would come straight back. The two seconds of frames give the manager the chance
    // to do so.
    clock.Advance(3600);
    LivesManager::UpdateLives(-1, "", "");
    RunFor(2);
    EXPECT_EQ(LivesManager::Lives(), 4);
}

TEST_F(LivesTest, TicksOnceARealSecondEvenWhenPausedUntilDisabled) {
    // The next life is due in two seconds, so the second tick brings it. The reports of the new
    // life come before that tick's own event.
    LivesManager& manager = Launch(2, StampIn(-1798s));
    spy.Watch(manager.OnUpdateTime, "tick");
    Time::SetScale(0);
    RunFor(2.5);
    EXPECT_THAT(spy.Take(), ElementsAre("tick", "OnUpdateLives", "BALANCE_HEART=null", "OnUpdateLives", "tick"));
    EXPECT_EQ(LivesManager::Lives(), 3);

    manager.SetEnabled(false);
    RunFor(2);
    EXPECT_THAT(spy.lines, ElementsAre());
}

TEST_F(LivesTest, AnInfiniteWindowFillsTheLivesIsExtendedFromItsEndAndCloses) {
    LivesManager& manager = Launch(0);
    // Taken now, since StampIn(0s) will mean a later instant once the clock moves.
    const std::string opened = StampIn(0s);
    manager.AddInfinityTime(2);
    EXPECT_THAT(spy.Take(), ElementsAre("OnUpdateLives", "OnUpdateLives", "BALANCE_HEART=null"));
    EXPECT_EQ(LivesManager::Lives(), 5);

    // Half an hour of the two hours is left, and the added hour is counted from the end: 90
    // minutes from now. The start stays the same.
    clock.Advance(90 * 60);
    manager.AddInfinityTime(1);
    EXPECT_EQ(LivesManager::InfinityLivesTimeStamp(), StampIn(90min));
    EXPECT_EQ(LivesManager::InfinityStartTimeStamp(), opened);

    // Leaves two seconds of the window. It is still open after 1.5 and closed after 3.5, with a
    // single event for the closing.
    clock.Advance(90 * 60 - 2);
    spy.lines.clear();
    RunFor(1.5);
    EXPECT_TRUE(LivesManager::IsInfinityLives());
    RunFor(2);
    EXPECT_FALSE(LivesManager::IsInfinityLives());
    EXPECT_EQ(manager.InfinitiTime(), 0s);
    EXPECT_THAT(spy.lines, ElementsAre("OnUpdateLives"));
}

TEST_F(LivesTest, AClockSetBackRestartsTheRefillPeriod) {
    // The period seems to have begun an hour from now. It starts afresh with the full 1800
    // seconds, and the log gets one line.
    const LivesManager& manager = Launch(3, StampIn(1h));
    EXPECT_EQ(manager.GetNearestRefillTime(), 1800);
    EXPECT_THAT(log, ElementsAre(fmt::format("[LivesManager] Rewind detected on lives timer. Was: {}, Now: {}",
                                             StampIn(1h), StampIn(0s))));
}

TEST_F(LivesTest, AClockSetBackCannotMakeTheInfiniteWindowLongerThanGranted) {
    LivesManager& manager = Launch(5);
    manager.AddInfinityTime(2);
    // Sets the clock back by 50 minutes, to before the window opened. Measured to the old end, 2
    // hours 50 would remain; the window is moved to start now and lasts the 2 hours granted.
    // Regaining focus makes the manager check.
    clock.Advance(10 * 60 - 3600);
    engine->SetFocus(true);
    EXPECT_EQ(manager.InfinitiTime(), 2h);
    EXPECT_EQ(LivesManager::InfinityStartTimeStamp(), StampIn(0s));
    EXPECT_EQ(Logged("Rewind detected on infinity timer"), 1);
}

TEST_F(LivesTest, DamagedValuesAreRepairedQuietly) {
    store.SetString("InfinityLiveTime", "for ever");
    Launch(9);
    EXPECT_EQ(LivesManager::Lives(), 5);
    EXPECT_FALSE(LivesManager::IsInfinityLives());

    // Written behind the manager's back and then read again on focus. A count below zero becomes
    // 0, and a stamp that can't be parsed becomes the present instant.
    store.SetInt("userLives", -3);
    LivesManager::SetStartLivesTimeStamp("yesterday");
    engine->SetFocus(true);
    EXPECT_EQ(LivesManager::Lives(), 0);
    EXPECT_EQ(LivesManager::StartLivesTimeStamp(), StampIn(0s));
    EXPECT_THAT(log, ElementsAre());
}

TEST(TimeStampTest, PutsTheMonthFirstAndDropsFractions) {
    const UtcTime time = std::chrono::sys_days(2025y / 3 / 5) + 14h + 7min + 9s;
    EXPECT_EQ(FormatTimeStamp(time + 999ms), "03/05/2025 14:07:09");
    EXPECT_EQ(ParseUtcStamp("03/05/2025 14:07:09"), time);
}

TEST(TimeStampTest, RefusesWhatIsNoInstant) {
    // Each text breaks one rule: parts missing, month 13, a leap day in a common year, hour 24,
    // minute or second 60, a sign in place of a digit, or something after the end.
    for (const char* text :
         {"", "03/05/2025", "13/05/2025 14:07:09", "02/29/2025 14:07:09", "03/05/2025 24:00:00", "03/05/2025 14:60:09",
          "03/05/2025 14:07:60", "-3/05/2025 14:07:09", "03/05/2025 14:07:09Z"}) {
        EXPECT_FALSE(ParseUtcStamp(text)) << text;
    }
}

}  // namespace
}  // namespace tindrel
