/*
 * Runs a countdown as a routine that rewrites the label once a second and raises `OnTimeOut` at
 * zero.
 */
#include "screens/framework/timer.h"

#include <fmt/format.h>

#include "engine/ui/label.h"

namespace tindrel {

std::string ClockText(std::int64_t seconds) {
    return fmt::format("{:02}:{:02}:{:02}", seconds / 3600, seconds / 60 % 60, seconds % 60);
}

void Timer::SetTimer(int time) {
    _timeLeft = time;
    StartCountDown();
}

void Timer::StartCountDown() {
    // Without this, a second start would leave two routines both taking seconds off `_timeLeft`.
    StopTimer();
    Run(CountDown());
}

void Timer::SetText(std::string text) {
    Self().Get<Label>()->SetText(std::move(text));
}

Routine Timer::CountDown() {
    // A start at zero writes the label once and raises the event without waiting.
    for (UpdateTimeText(); _timeLeft > 0; UpdateTimeText()) {
        co_await Seconds(1);
        --_timeLeft;
    }
    OnTimeOut.Raise();
}

}  // namespace tindrel
