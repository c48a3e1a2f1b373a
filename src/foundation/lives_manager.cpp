#include "foundation/lives_manager.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/core/log.h"
#include "engine/core/store.h"
#include "engine/core/time.h"
#include "foundation/configs.h"
#include "foundation/event_manager.h"
#include "foundation/reporting.h"
#include "foundation/time_stamp.h"
#include "foundation/utils.h"

namespace tindrel {
namespace {

using Configs::MAX_LIVES;

constexpr std::chrono::seconds REFILL_PERIOD(Configs::LIVES_RESET_TIME);
constexpr double TICK_SECONDS = 1;
constexpr int SECONDS_PER_MINUTE = 60;

/// An instant kept in the store.
struct Stamp {
    const char* key;

    std::string Text() const { return Store::Get().GetString(key); }
    void SetText(std::string text) const { Store::Get().SetString(key, std::move(text)); }
    bool IsSet() const { return !Text().empty(); }
    void Set(UtcTime time) const { SetText(FormatTimeStamp(time)); }
    void Clear() const { SetText({}); }

    /// One that does not parse becomes now.
    UtcTime Read() const {
        if (const std::optional<UtcTime> parsed = ParseUtcStamp(Text())) return *parsed;
        const UtcTime now = Time::Utc();
        Set(now);
        return now;
    }
};

constexpr Stamp REFILL_START{Configs::LIVES_TIME_STAMP};
constexpr Stamp INFINITY_START{Configs::INFNINITY_START_TIME_STAMP};
constexpr Stamp INFINITY_END{Configs::INFNINITY_LIVES_TIME_STAMP};

bool LiesAhead(const Stamp& stamp) {
    const std::optional<UtcTime> parsed = ParseUtcStamp(stamp.Text());
    return parsed && *parsed > Time::Utc();
}

/// Brings a stamp that lies ahead back to now, and answers how far that was.
std::optional<UtcTime::duration> RepairRewind(const Stamp& stamp, std::string_view timer) {
    const UtcTime was = stamp.Read();
    const UtcTime now = Time::Utc();
    if (was <= now) return std::nullopt;
    Log::Info("[LivesManager] Rewind detected on {} timer. Was: {}, Now: {}", timer, FormatTimeStamp(was),
              FormatTimeStamp(now));
    stamp.Set(now);
    return was - now;
}

}  // namespace

int LivesManager::Lives() {
    return std::clamp(Store::Get().GetInt(Configs::LIVES, MAX_LIVES), 0, MAX_LIVES);
}

void LivesManager::SetLives(int lives) {
    Store::Get().SetInt(Configs::LIVES, std::clamp(lives, 0, MAX_LIVES));
    // A stamp left behind would give the next life spent straight back.
    if (lives >= MAX_LIVES) REFILL_START.Clear();
    CheckLives();
    EventManager::OnUpdateLives->Raise();
    Reporting::Get().UpdateUserProperty(USER_PROPERTY::BALANCE_HEART, "null");
}

void LivesManager::UpdateLives(int value, std::string_view /*detail*/, std::string_view /*reason*/) {
    SetLives(Utils::SaturatingAdd(Lives(), value));
}

void LivesManager::UseLevelLife(std::string_view detail) {
    UpdateLives(-1, detail, "use_heart");
    // Saved with the life, in the same frame.
    Store::Get().SetInt(Configs::LEVEL_LIFE_HELD, 1);
}

void LivesManager::KeepLevelLife() {
    if (Store::Get().GetInt(Configs::LEVEL_LIFE_HELD, 0) != 0) Store::Get().SetInt(Configs::LEVEL_LIFE_HELD, 0);
}

void LivesManager::ReturnLevelLife() {
    if (Store::Get().GetInt(Configs::LEVEL_LIFE_HELD, 0) == 0) return;
    Store::Get().SetInt(Configs::LEVEL_LIFE_HELD, 0);
    UpdateLives(1, "level_not_loaded", "refund");
}

void LivesManager::CheckLives() {
    if (!REFILL_START.IsSet() && Lives() < MAX_LIVES) REFILL_START.Set(Time::Utc());
}

bool LivesManager::IsInfinityLives() {
    return INFINITY_END.IsSet();
}

std::string LivesManager::StartLivesTimeStamp() {
    return REFILL_START.Text();
}

void LivesManager::SetStartLivesTimeStamp(std::string stamp) {
    REFILL_START.SetText(std::move(stamp));
}

std::string LivesManager::InfinityLivesTimeStamp() {
    return INFINITY_END.Text();
}

void LivesManager::SetInfinityLivesTimeStamp(std::string stamp) {
    INFINITY_END.SetText(std::move(stamp));
}

std::string LivesManager::InfinityStartTimeStamp() {
    return INFINITY_START.Text();
}

void LivesManager::SetInfinityStartTimeStamp(std::string stamp) {
    INFINITY_START.SetText(std::move(stamp));
}

void LivesManager::AddInfinityTime(float hours) {
    const TimeSpan exact = std::chrono::duration<double, std::chrono::hours::period>(hours);
    const std::chrono::seconds grant(Utils::TruncateToInt(std::round(exact.count())));

    UtcTime base = Time::Utc();
    if (IsInfinityLives()) {
        base = INFINITY_END.Read();
    } else {
        INFINITY_START.Set(base);
    }
    INFINITY_END.Set(base + grant);
    RefreshInfinityLives();
    EventManager::OnUpdateLives->Raise();
    SetLives(MAX_LIVES);
}

int LivesManager::GetNearestRefillTime() const {
    if (!REFILL_START.IsSet()) return 0;
    const UtcTime start = REFILL_START.Read();
    // A start that lies ahead is a clock set back, which the next tick repairs; until then the period is whole.
    const UtcTime::duration elapsed = std::max(Time::Utc() - start, UtcTime::duration::zero());
    // A life that is due comes with the next tick, within the second; until then it is the last second of the wait.
    if (elapsed >= REFILL_PERIOD) return 1;
    return static_cast<int>(std::chrono::ceil<std::chrono::seconds>(REFILL_PERIOD - elapsed).count());
}

std::string LivesManager::TimerText() {
    if (Lives() >= MAX_LIVES || IsInfinityLives()) return "Full";
    const int seconds = Instance()->GetNearestRefillTime();
    return fmt::format("{:02}:{:02}", seconds / SECONDS_PER_MINUTE, seconds % SECONDS_PER_MINUTE);
}

void LivesManager::OnCreate() {
    Singleton::OnCreate();
    // The last run ended between spending a life on a level and that level coming in.
    ReturnLevelLife();
    CatchUp();
    Run(UpdateTime());
    _isInit = true;
}

void LivesManager::OnFocus(bool hasFocus) {
    if (hasFocus && _isInit) CatchUp();
}

Routine LivesManager::UpdateTime() {
    while (true) {
        // The clock can be set back while the game keeps the focus, too. The start of a window that has ended stays
        // behind, and is no rewind.
        if (LiesAhead(REFILL_START) || (INFINITY_END.IsSet() && LiesAhead(INFINITY_START))) CatchUp();
        if (Lives() < MAX_LIVES && REFILL_START.IsSet()) CheckRefill();
        if (IsInfinityLives()) CheckInfinityTime();
        OnUpdateTime.Raise();
        co_await RealSeconds(TICK_SECONDS);
    }
}

void LivesManager::CheckRefill() {
    const UtcTime start = REFILL_START.Read();
    const UtcTime::duration elapsed = Time::Utc() - start;
    _livesRefillTime = elapsed;
    const std::int64_t periods = elapsed / REFILL_PERIOD;
    if (periods <= 0) return;

    SetLives(static_cast<int>(std::min<std::int64_t>(Lives() + periods, MAX_LIVES)));
    if (Lives() >= MAX_LIVES) {
        _livesRefillTime = {};
    } else {
        REFILL_START.Set(start + periods * REFILL_PERIOD);
    }
    EventManager::OnUpdateLives->Raise();
}

void LivesManager::CheckInfinityTime() {
    RefreshInfinityLives();
    if (_infinitiTime > TimeSpan::zero()) return;
    INFINITY_END.Clear();
    _infinitiTime = {};
    EventManager::OnUpdateLives->Raise();
}

void LivesManager::CatchUp() {
    CheckLivesRewind();
    CheckInfinityRewind();
    RefreshLives();
    RefreshInfinityLives();
}

void LivesManager::CheckLivesRewind() {
    if (REFILL_START.IsSet()) RepairRewind(REFILL_START, "lives");
}

void LivesManager::CheckInfinityRewind() {
    if (!INFINITY_START.IsSet() || !INFINITY_END.IsSet()) return;
    if (const auto shift = RepairRewind(INFINITY_START, "infinity")) INFINITY_END.Set(INFINITY_END.Read() - *shift);
}

void LivesManager::RefreshLives() {
    if (Lives() >= MAX_LIVES || IsInfinityLives()) {
        SetLives(MAX_LIVES);
    } else {
        CheckLives();
    }
}

void LivesManager::RefreshInfinityLives() {
    if (!IsInfinityLives()) return;
    const UtcTime end = INFINITY_END.Read();
    _infinitiTime = end - Time::Utc();
}

}  // namespace tindrel
