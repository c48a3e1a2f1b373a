#pragma once

#include <chrono>
#include <string>
#include <string_view>

#include "engine/core/event.h"
#include "foundation/singleton.h"

namespace tindrel {

/// The player's lives, which come back one every half hour, and the window of infinite lives. Both timers are UTC
/// stamps in the store, so they run while the game is closed; a tick applies them once a second of real time. Stamps
/// that lie ahead because the device's clock was set back are repaired at launch, when the focus returns, and by the
/// first tick that finds them so.
class LivesManager final : public Singleton<LivesManager> {
public:
    using TimeSpan = std::chrono::duration<double>;

    /// Raised at the end of every tick.
    Event<> OnUpdateTime;

    static int Lives();

    /// Adds `value`, or takes it away, within 0 to MAX_LIVES. The texts say why, for the reader of the call.
    static void UpdateLives(int value, std::string_view detail, std::string_view reason);

    /// Spends a life on the level that is about to load. Until one binds (`KeepLevelLife`), `ReturnLevelLife` gives it
    /// back, so that a level which never loads costs nothing; the hold is saved, and the next launch gives back a life
    /// still held when the game closed.
    static void UseLevelLife(std::string_view detail);
    static void KeepLevelLife();
    static void ReturnLevelLife();

    /// Starts the refill timer if a life is missing and it does not run yet.
    static void CheckLives();

    static bool IsInfinityLives();

    /// The start of the present refill period; empty while the lives are full.
    static std::string StartLivesTimeStamp();
    static void SetStartLivesTimeStamp(std::string stamp);

    /// The end of the infinite window; empty while there is none.
    static std::string InfinityLivesTimeStamp();
    static void SetInfinityLivesTimeStamp(std::string stamp);

    static std::string InfinityStartTimeStamp();
    static void SetInfinityStartTimeStamp(std::string stamp);

    /// Opens or extends the infinite window, and fills the lives.
    void AddInfinityTime(float hours);

    /// Seconds until the next life, where what is left of the last one counts as one; 0 while none is missing.
    int GetNearestRefillTime() const;

    /// What the screens show beside the heart: "Full", or the time to the next life as "02:05".
    static std::string TimerText();

    /// How long the refill period had run, and how much of the infinite window was left, at the last tick or grant.
    TimeSpan LivesRefillTime() const { return _livesRefillTime; }
    TimeSpan InfinitiTime() const { return _infinitiTime; }

private:
    void OnCreate() override;
    void OnDisable() override { StopAllRoutines(); }
    void OnFocus(bool hasFocus) override;

    static void SetLives(int lives);

    Routine UpdateTime();
    void CheckRefill();
    void CheckInfinityTime();

    /// Accounts for whatever the clock did while the game was not watching.
    void CatchUp();
    static void CheckLivesRewind();
    static void CheckInfinityRewind();
    static void RefreshLives();
    void RefreshInfinityLives();

    TimeSpan _livesRefillTime{};
    TimeSpan _infinitiTime{};
    bool _isInit = false;
};

}  // namespace tindrel
