#pragma once

#include <vector>

#include "foundation/configs.h"

namespace tindrel {

/// One colour group: ten consecutive rows of the belt. A hidden group shows its colour at the front of its lane.
struct BulletData {
    BulletData() = default;
    BulletData(Configs::COLOR color, bool isHidden) : Color(color), IsHidden(isHidden) {}

    bool operator==(const BulletData&) const = default;

    Configs::COLOR Color = Configs::COLOR::YELLOW;
    bool IsHidden = false;
};

/// How a level's rows are shared out between the main loop and each side lane.
struct LevelData {
    bool operator==(const LevelData&) const = default;

    int CountMainRow = 0;
    std::vector<int> CountSideRows;
};

}  // namespace tindrel
