// What a player can do in a level, and how the game stands.

#include "drive/game_state.h"
#include "drive/level_play.h"
#include "drive/script_command.h"

namespace tindrel {
namespace {

void TapCell(const ScriptCall& call) {
    // The limit is the largest board that a level file can hold, counted from 0. A smaller board
    // passes this check, and LevelPlay::CellPlace then turns down the cells it lacks.
    constexpr int LAST = LevelFile::MAX_SIDE - 1;
    LevelPlay::TapCell(call.session, {call.Int(0, 0, LAST), call.Int(1, 0, LAST)});
}

void TapSlot(const ScriptCall& call) {
    // Only the greatest possible deck is checked here; LevelPlay::TapSlot refuses a slot that is
    // missing or empty.
    LevelPlay::TapSlot(call.session, call.Int(0, 0, Configs::MAX_DECK - 1));
}

void Settle(const ScriptCall& call) {
    LevelPlay::Settle(call.session);
}

void Solve(const ScriptCall& call) {
    LevelPlay::Solve(call.session);
}

void Misplay(const ScriptCall& call) {
    LevelPlay::Misplay(call.session);
}

void State(const ScriptCall& call) {
    // Comes first because the description reads live game objects.
    call.session.RequireRunning();
    call.out << DescribeGameState() << '\n';
}

constexpr ScriptCommand COMMANDS[] = {
    {"cell ROW COLUMN", TapCell}, {"slot N", TapSlot}, {"settle", Settle}, {"solve", Solve},
    {"misplay", Misplay},         {"state", State},
};

}  // namespace

std::span<const ScriptCommand> LevelCommands() {
    return COMMANDS;
}

}  // namespace tindrel
