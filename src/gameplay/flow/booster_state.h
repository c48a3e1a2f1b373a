#pragma once

namespace tindrel {

/// The booster that waits for the player's next tap.
enum class BOOSTER_STATE { NONE, MOVE_SHOOTER, SUPPER_BOOSTER };

}  // namespace tindrel
