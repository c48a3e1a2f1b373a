#pragma once

/// The sections of the editor's panel. Each lays out its widgets, and changes the design that it is given.

#include <string>
#include <vector>

#include "editor/brush.h"
#include "editor/document.h"
#include "editor/gui.h"
#include "editor/verdict.h"
#include "engine/core/log.h"

namespace tindrel {

/// What the designer has in hand, as opposed to what is in the level.
struct Desk {
    /// The outcome of the last thing that was done, until the next change.
    struct Notice {
        /// Of what was not done, and why. It is logged whole, since the panel shows only what fits of it.
        static Notice Failure(std::string text) {
            Log::Error("{}", text);
            return {std::move(text), true};
        }

        std::string text;
        bool isBad = false;
    };

    Brush brush;
    std::vector<Configs::COLOR> dealtColors{Configs::COLOR::YELLOW, Configs::COLOR::COBALT_BLUE, Configs::COLOR::RED};
    int decimate = 1;
    bool showsOrder = false;
    Notice notice;
};

void BrushSection(Gui& gui, Brush& brush);
void CellSection(Gui& gui, const Brush& brush, Design& design);
void BoardSection(Gui& gui, Desk& desk, Design& design);

void LevelSection(Gui& gui, const Document& document, Design& design);
void BeltSection(Gui& gui, Desk& desk, const Document& document, Design& design);
void GroupsSection(Gui& gui, Design& design);

void VerdictSection(Desk& desk, const Verdict& verdict);

}  // namespace tindrel
