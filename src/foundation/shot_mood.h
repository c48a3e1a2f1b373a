#pragma once

#include "foundation/upward.h"

namespace tindrel {

/// Which sound a shot makes. `GameController` answers.
class ShotMood : public Upward<ShotMood> {
public:
    /// True during a super shot, and once the last shooter has left the board.
    virtual bool IsHighShootSound() const { return false; }
};

}  // namespace tindrel
