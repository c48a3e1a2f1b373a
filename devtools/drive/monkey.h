#pragma once

/// A player who does anything at all: taps anywhere, on the board and the deck, presses whatever button shows, waits,
/// and now and then moves the clock, leaves the game and comes back, relaunches it or changes how the ads answer.
///
/// Each action is one line of the script language, carried out as such, so the lines of a run, after the options and
/// the `set` lines that it began with, repeat it exactly. The choices come from the monkey's own stream, so they leave
/// the game's random numbers alone. After each action the monkey checks what the game must keep true whatever the
/// player does, and throws DriveError when it does not.

#include <cstdint>
#include <set>
#include <string>
#include <string_view>

#include "drive/session.h"
#include "engine/core/random.h"

namespace tindrel {

class Monkey {
public:
    /// Hears each line as it is carried out.
    using Listener = std::function<void(std::string_view line)>;

    Monkey(Session& session, std::uint64_t seed, Listener listener = {});

    /// Chooses one action from what the screen shows, carries it out and checks the rules.
    void Act();

    /// By presses and waits alone, as a player who wants to play would, gets into a level that takes taps, with no
    /// cover over it and its time running. Throws DriveError when that cannot be done.
    void PlayAgain();

    /// Coins and booster stocks are not negative, lives are within 0 and the most, and a level that takes taps with no
    /// popup up has its time running.
    static void CheckRules();

private:
    std::string Choose();
    std::string PressAnything();
    std::string TapLevel();
    std::string TapAnywhere();
    std::string TapAt(Vec2 point) const;
    std::string Wait();
    std::string MoveClock();
    std::string SetAds();

    /// A press that leads towards a level; empty when no button does. Of the popup on top, a button that has been tried
    /// already is passed over for its close button.
    std::string StepTowardsPlay(const std::set<std::string>& tried) const;

    void Run(const std::string& line);

    Session& _session;
    RandomStream _dice;
    Listener _listener;
    bool _hasFocus = true;
};

}  // namespace tindrel
