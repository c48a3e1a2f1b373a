#pragma once

/// The authoring commands. Each builds the design from the game's own templates, out of sight, has the authoring
/// components work on it, and reads the result back. They need a running engine whose scene holds a level's stage.

#include "editor/design.h"

namespace tindrel::Workbench {

/// Puts a piglet of that colour on every cell that is not painted yet.
void Generate(Design& design, Configs::COLOR color);

void Clear(Design& design);

/// Shares the colours evenly and at random among the piglets on the board, and lines the belt up anew.
/// An empty list stands for all colours.
void DealColors(Design& design, const std::vector<Configs::COLOR>& colors);

/// Lists the shooters from the front of the board to its back, then those in tunnels, and puts the belt's groups in
/// that order.
void RebuildShooterList(Design& design);

/// Builds the loop through every `decimate`th marker, keeps only those, and fits the loop's rows to its length. False,
/// with nothing changed, when too few would be left.
bool BuildSpline(Design& design, int decimate);

}  // namespace tindrel::Workbench
