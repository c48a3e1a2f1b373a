#pragma once

/// The colours of the level: one for each kind of shooter and block, and a set for each theme.

#include <array>
#include <vector>

#include "engine/render/material.h"
#include "foundation/configs.h"

namespace tindrel::Palette {

/// In the order of `Configs::COLOR`.
inline constexpr std::array<Rgba, Configs::COLOR_COUNT> COLORS{
    Hex(0xFFD91F), Hex(0x2457F0), Hex(0x35B82E), Hex(0xE8262B), Hex(0x8B2FD0), Hex(0x62BDFF), Hex(0xFF8A14),
    Hex(0x7F8594), Hex(0xFFA9CD), Hex(0x824A24), Hex(0xF72FB0), Hex(0x1FE8C8), Hex(0xF8F8F4)};

/// Of a block or a shooter whose colour is not known yet.
inline constexpr Material HIDDEN{.color = Hex(0x444868), .gloss = 0.6f};

inline constexpr Rgba OUTLINE = Hex(0x23204F);
inline constexpr Rgba GOLD = Hex(0xFFC81F);

struct Theme {
    Rgba ground;
    Rgba conveyor;
    Rgba rim;  ///< Of the belt and the board, and the board's walls.
    Rgba arrow;
};

/// Dusk, lagoon and plum.
inline constexpr std::array<Theme, 3> THEMES{{
    {.ground = Hex(0x5A64C0), .conveyor = Hex(0x272A57), .rim = Hex(0xC9D3FF), .arrow = Hex(0x5F68BA)},
    {.ground = Hex(0x2B93A8), .conveyor = Hex(0x153C50), .rim = Hex(0xFFEFCB), .arrow = Hex(0x35869C)},
    {.ground = Hex(0x94559F), .conveyor = Hex(0x3A2050), .rim = Hex(0xFFDDE8), .arrow = Hex(0x8A559E)},
}};

/// A material for each colour.
inline std::vector<Material> ByColor(float gloss) {
    std::vector<Material> table;
    table.reserve(COLORS.size());
    for (const Rgba& color : COLORS) table.push_back({.color = color, .gloss = gloss});
    return table;
}

/// A material for each theme.
inline std::vector<Material> ByTheme(Rgba Theme::*part) {
    std::vector<Material> table;
    table.reserve(THEMES.size());
    for (const Theme& theme : THEMES) table.push_back({.color = theme.*part});
    return table;
}

}  // namespace tindrel::Palette
