#pragma once

#include "drive/session.h"

namespace tindrel {

struct Tour {
    bool playsToTheEnd = false;  ///< Not just a few moves.
    bool draws = false;          ///< The tasks and the level.
};

/// Launches the game and looks in everywhere: the tasks and their chest, the shop, a few moves and the boosters in a
/// level, and the way out of it.
///
/// What the game does not offer is passed over, as its data may be damaged. Returns whether a level took taps. Throws
/// DriveError when the game comes to neither a level nor the home screen.
bool TakeTour(Session& session, Tour tour);

}  // namespace tindrel
