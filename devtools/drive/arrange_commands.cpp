// What the game finds around it: its store, its services and the time.

#include "drive/script_command.h"
#include "foundation/number_text.h"

namespace tindrel {
namespace {

/// Some three hundred years.
constexpr double LONGEST_CLOCK_STEP_SECONDS = 1e10;

// An unquoted word that parses as an int is stored as an int, and everything else as a string:
// `set K 5` stores the number 5, `set K "5"` the text.
void Set(const ScriptCall& call) {
    Store& store = call.session.Store();
    // The whole word is taken here, not just its text, because the quotes decide the type.
    const ScriptWord& value = call.arguments[1];
    if (const std::optional<int> number = ParseNumber<int>(value.text); number && !value.quoted) {
        store.SetInt(call.Text(0), *number);
    } else {
        store.SetString(call.Text(0), value.text);
    }
}

// Unlike Set, this keeps numbers as text. A key that is already there is overwritten.
void SetRemote(const ScriptCall& call) {
    call.session.Services().remote.values[call.Text(0)] = call.Text(1);
}

void SetAds(const ScriptCall& call) {
    using Mode = ScriptedAds::Mode;
    // These words are spelled again in the pattern in COMMANDS, so a new mode has to be added in
    // both places.
    call.session.Services().ads.mode = call.Choice<Mode>(
        0,
        {{"fill", Mode::FILL}, {"none", Mode::NONE}, {"fail", Mode::FAIL}, {"skip", Mode::SKIP}, {"wait", Mode::WAIT}});
}

void SetConsent(const ScriptCall& call) {
    using Mode = ScriptedConsent::Mode;
    call.session.Services().consent.mode = call.Choice<Mode>(
        0, {{"accept", Mode::ACCEPT}, {"refuse", Mode::REFUSE}, {"error", Mode::ERROR}, {"ask", Mode::ASK}});
}

void SetNetwork(const ScriptCall& call) {
    call.session.Services().SetNetwork(call.OnOrOff(0));
}

void MoveClock(const ScriptCall& call) {
    // The step is relative to the clock's present time, and a negative one asks it to go back.
    call.session.Clock().Advance(call.Number(0, -LONGEST_CLOCK_STEP_SECONDS, LONGEST_CLOCK_STEP_SECONDS));
}

constexpr ScriptCommand COMMANDS[] = {
    {"set KEY VALUE", Set},
    {"remote KEY VALUE...", SetRemote},
    {"ads fill|none|fail|skip|wait", SetAds},
    {"consent accept|refuse|error|ask", SetConsent},
    {"network on|off", SetNetwork},
    {"clock SECONDS", MoveClock},
};

}  // namespace

// The span points into the table above, which lives as long as the program, so callers may keep
// it.
std::span<const ScriptCommand> ArrangeCommands() {
    return COMMANDS;
}

}  // namespace tindrel
