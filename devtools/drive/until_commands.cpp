// Waiting for the game to get somewhere.

#include "drive/level_play.h"
#include "drive/script_command.h"
#include "engine/ui/ui.h"
#include "screens/framework/loading_screen.h"
#include "screens/framework/ui_manager.h"
#include "screens/home/home_ui.h"

namespace tindrel {
namespace {

using Condition = std::function<bool()>;

// Being open is not enough: the popup itself, the UI manager and the UI as a whole must each let
// clicks through, so that a press made right after the wait can land.
bool TakesClicks(const std::string& popupType) {
    const UIManager& ui = *UIManager::Instance();
    const auto open = ui.OpenPopups();
    const auto popup = open.find(popupType);
    return popup != open.end() && popup->second->IsAllowClick && !ui.IsInputBlocked() && Ui::Get().InputEnabled;
}

bool IsHomeUncovered() {
    return HomeUI::Exists() && !UIManager::Instance()->IsInputBlocked() && !World::Get().Find<LoadingScreen>();
}

/// The state of the game that a bare word after `until` stands for; empty when it stands for none.
Condition StateNamed(const std::string& word) {
    if (word == "playing") return LevelPlay::IsTakingTaps;
    if (word == "home") return IsHomeUncovered;
    // The word is copied into the condition, which outlives this call. Any word with this ending
    // is accepted, so a popup type that never opens is noticed only when the session's patience
    // runs out.
    if (word.ends_with("View")) return [word] { return TakesClicks(word); };
    return {};
}

void Until(const ScriptCall& call) {
    Session& session = call.session;
    const std::string& word = call.Text(0);
    session.RequireRunning();
    // Quotes are looked at first, so "home" in quotes waits for a label with that text and not for
    // the home screen. They are put back for the message: still waiting for "home".
    if (call.arguments[0].quoted) return session.Await([&] { return session.Shows(word); }, '"' + word + '"');

    const Condition reached = StateNamed(word);
    // Refuse does not return, so the wait below has a condition to call.
    if (!reached) call.Refuse(0, "playing, home, a popup's type or a quoted text");
    session.Await(reached, word);
}

constexpr ScriptCommand COMMANDS[] = {
    {"until playing|home|POPUP|\"text\"", Until},
};

}  // namespace

std::span<const ScriptCommand> UntilCommands() {
    return COMMANDS;
}

}  // namespace tindrel
