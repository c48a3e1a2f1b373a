// What can be seen of the game from outside.

#include "drive/script_command.h"

namespace tindrel {
namespace {

// Ends each entry with a line break, so an empty list prints nothing at all.
void PrintLines(const ScriptCall& call, const std::vector<std::string>& lines) {
    for (const std::string& line : lines) call.out << line << '\n';
}

void Get(const ScriptCall& call) {
    // A missing key gives null and prints as "KEY=", just like an empty string.
    const Store::Value* value = call.session.Store().Find(call.Text(0));
    // Formats whichever type the value holds, so the type does not show: after `set K 5` and after
    // `set K "5"` the line is K=5.
    const auto asText = [](const auto& held) { return fmt::format("{}", held); };
    call.out << call.Text(0) << '=' << (value ? std::visit(asText, *value) : "") << '\n';
}

void Texts(const ScriptCall& call) {
    PrintLines(call, call.session.Texts());
}

void Buttons(const ScriptCall& call) {
    PrintLines(call, call.session.Buttons());
}

void Events(const ScriptCall& call) {
    PrintLines(call, call.session.Services().TakeEvents());
}

void Shot(const ScriptCall& call) {
    call.session.Shot(call.Text(0));
}

constexpr ScriptCommand COMMANDS[] = {
    {"get KEY", Get}, {"texts", Texts}, {"buttons", Buttons}, {"events", Events}, {"shot FILE.png", Shot},
};

}  // namespace

std::span<const ScriptCommand> LookCommands() {
    return COMMANDS;
}

}  // namespace tindrel
