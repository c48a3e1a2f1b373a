#pragma once

/// Text in the game's one typeface. Laying it out needs no renderer.

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/math.h"
#include "engine/core/rgba.h"

namespace tindrel {

enum class Align { LEFT, CENTER, RIGHT };

struct TextStyle {
    float size = 48;  ///< The height of an em, in the units of whoever draws the text.
    Rgba color = WHITE;
    Rgba outline = CLEAR;
    float outlineWidth = 0.11f;  ///< In ems.
    float drop = 0;              ///< How far the outline is repeated below the letters, in ems.
    Align align = Align::CENTER;

    bool operator==(const TextStyle&) const = default;
};

/// Glyphs placed in ems around the middle of their block, y up. Capitals and digits of a single line look centred.
struct TextLayout {
    struct Glyph {
        char32_t code;
        Vec2 pen;  ///< On the baseline.
    };

    std::vector<Glyph> glyphs;
    Vec2 size{};
};

/// Breaks the UTF-8 text at line feeds and, when `wrapWidth` (ems) is above 0, between words that would go past it.
TextLayout LayOutText(std::string_view text, Align align, float wrapWidth = 0);

/// The text with every character that shows nothing of its own written out, so that what is drawn tells exactly what
/// the text holds: controls, formats such as a zero-width space or a mark of direction, separators of lines and of
/// paragraphs, spaces other than the plain one, and characters that are private, unassigned or ignored in display.
/// Line feeds, tabs and returns read `\n`, `\t` and `\r`, the other controls below 128 as `\x1B`, and the rest as
/// `\u200B` or `\U000E0001`; a byte that is not UTF-8 reads as `\xFF`. A backslash of the text reads `\\`, so that it
/// is never taken for one of these.
std::string WrittenOut(std::string_view text);

}  // namespace tindrel
