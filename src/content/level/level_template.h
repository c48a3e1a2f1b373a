#pragma once

#include <vector>

#include "data/level_file.h"
#include "engine/scene/component.h"

namespace tindrel {

class LevelController;
struct BeltShape;

/// On a level's root: the taps that its file records as winning it. Empty when it records none.
class RecordedSolution final : public Component {
public:
    explicit RecordedSolution(std::vector<Cell> taps) : Taps(std::move(taps)) {}

    const std::vector<Cell> Taps;
};

/// A checked level with its belt, deck, board and tray. The grid's elements are in the order of `ListElements`.
LevelController& BuildLevel(Node& root, const LevelFile& level, const BeltShape& belt);

}  // namespace tindrel
