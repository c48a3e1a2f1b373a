#pragma once

#include <string>
#include <vector>

#include "editor/design.h"
#include "levels/players.h"

namespace tindrel {

/// What the checks and the model players make of a design.
struct Verdict {
    /// QUICK keeps up with painting, and gives up sooner on a hard level.
    enum class Effort { QUICK, FULL };

    static Verdict Of(const Design& design, Effort effort);

    /// Why it cannot be saved; empty when it can. The rest is only known then.
    std::string problem;

    /// The level's own recorded order, if that still wins.
    std::vector<Cell> solution;
    Odds random;
    Odds greedy;
    std::vector<std::string> warnings;
};

}  // namespace tindrel
