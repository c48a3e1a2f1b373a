#pragma once

#include <cstdint>
#include <string>

#include "engine/scene/component.h"

namespace tindrel {

/// Hours, minutes and seconds, "01:02:05". The hours go on past 24.
std::string ClockText(std::int64_t seconds);

/// Counts down in seconds of game time on the label of its node.
class Timer final : public Component {
public:
    Event<> OnTimeOut;

    /// Starts counting from there.
    void SetTimer(int time);
    void StartCountDown();
    void StopTimer() { StopAllRoutines(); }

    void SetText(std::string text);
    void UpdateTimeText() { SetText(ClockText(_timeLeft)); }

private:
    void OnDisable() override { StopTimer(); }

    Routine CountDown();

    int _timeLeft = 0;
};

}  // namespace tindrel
