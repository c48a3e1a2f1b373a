#pragma once

/// What the popups share that end an attempt at a level.

#include <string_view>

namespace tindrel::LevelExit {

enum class Outcome { WIN, NO_MORE_SPACES, REPLAY, QUIT };

/// Reports the end of the loaded level, and extends or ends the win streak.
void LogLevelEnd(Outcome outcome);

/// Sends the plain event `what` + "_level_" + the player's level.
void Track(std::string_view what);

/// Spends a life, unless they are infinite, and reloads. With none left it offers more instead, and answers false.
bool Retry();

/// Both happen under the cover, and from the call on the level can be neither won nor lost.
void Reload();
void GoHome();

}  // namespace tindrel::LevelExit
