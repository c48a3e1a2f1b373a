// What a player can do on any screen.

#include <limits>

#include "drive/monkey.h"
#include "drive/script_command.h"

namespace tindrel {
namespace {

// Has no arguments to check, so whatever the session throws goes straight to the script's caller.
void Launch(const ScriptCall& call) {
    call.session.Launch();
}

void Pass(const ScriptCall& call) {
    call.session.Wait(call.Seconds(0));
}

// Scripts count Y down from the top of the screen, while Session::Tap counts it up from the
// bottom. On a screen 1170 high, "tap 0 100" therefore taps at (0, 1070).
void Tap(const ScriptCall& call) {
    const Vec2 size = call.session.ScreenSize();
    const double x = call.Number(0, 0, size.x);
    const double fromTop = call.Number(1, 0, size.y);
    call.session.Tap(Vec2(x, size.y - fromTop));
}

void Press(const ScriptCall& call) {
    call.session.Press(call.Text(0));
}

void Hold(const ScriptCall& call) {
    // Read on a line of its own, so that the time is taken before the button is looked up,
    // whatever order the compiler picks for a call's arguments.
    const double seconds = call.Seconds(1);
    call.session.Hold(call.session.ButtonPlace(call.Text(0)), seconds);
}

void Type(const ScriptCall& call) {
    call.session.Type(call.Int(0, 0, std::numeric_limits<int>::max()), call.Text(1));
}

void Focus(const ScriptCall& call) {
    call.session.SetFocus(call.OnOrOff(0));
}

/// Each use goes its own way, from the seed and the time on the clock.
void RunMonkey(const ScriptCall& call) {
    Session& session = call.session;
    // The same seed at the same clock reading repeats the same run. Seed 5 at a count of 12 gives
    // 5 ^ 12 = 9.
    const auto now = static_cast<std::uint64_t>(session.Clock().Now().time_since_epoch().count());
    Monkey monkey(session, session.Seed() ^ now);
    // N is read once, before the first action, and 0 does nothing. An exception from Act drops the
    // actions that are left.
    for (int left = call.Int(0, 0, std::numeric_limits<int>::max()); left > 0; --left) monkey.Act();
}

constexpr ScriptCommand COMMANDS[] = {
    {"launch", Launch},          {"wait SECONDS", Pass},   {"tap X Y", Tap},        {"press NAME", Press},
    {"hold NAME SECONDS", Hold}, {"type N TEXT...", Type}, {"focus on|off", Focus}, {"monkey N", RunMonkey},
};

}  // namespace

std::span<const ScriptCommand> ActCommands() {
    return COMMANDS;
}

}  // namespace tindrel
