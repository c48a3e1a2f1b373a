/*
 * Turns UTF-8 text into placed glyphs, and into a form that shows its hidden characters.
 * LayOutText decodes to code points, breaks them into lines in reading order, reorders each line
 * as it is seen, and then walks a pen over it. Breaking comes before reordering, so that a wrapped
 * line holds the words that are read first. Widths come from AdvanceAt both in measuring and in
 * placing, so the two agree. WrittenOut stands apart and works on the bytes.
 */
#include "engine/render/text.h"

#include <algorithm>
#include <string>

#include <fmt/format.h>
#include <utf8proc.h>

#include "engine/render/font.h"

namespace tindrel {

namespace {

constexpr float LINE_HEIGHT = 1.16f;

/// Room between letters and words beyond the typeface's own, which their outlines need.
constexpr float TRACKING = 0.015f;
constexpr float WORD_TRACKING = 0.06f;

using Line = std::u32string_view;

/// Bytes that are not UTF-8 become question marks.
std::u32string Decode(std::string_view text) {
    std::u32string codes;
    while (!text.empty()) {
        utf8proc_int32_t code = 0;
        const auto length = utf8proc_iterate(reinterpret_cast<const utf8proc_uint8_t*>(text.data()),
                                             static_cast<utf8proc_ssize_t>(text.size()), &code);
        // A bad byte is skipped alone, so decoding picks up again at the next one.
        codes += length > 0 ? static_cast<char32_t>(code) : U'?';
        text.remove_prefix(length > 0 ? static_cast<std::size_t>(length) : 1);
    }
    return codes;
}

// The last letter gets neither kerning nor tracking, so a line's width ends with its own advance.
// `index` must lie within the line.
float AdvanceAt(Line line, std::size_t index) {
    if (index + 1 == line.size()) return Font::Get().Advance(line[index], 0);
    return Font::Get().Advance(line[index], line[index + 1]) + (line[index] == U' ' ? WORD_TRACKING : TRACKING);
}

float Width(Line line) {
    float width = 0;
    for (std::size_t i = 0; i < line.size(); ++i) width += AdvanceAt(line, i);
    return width;
}

/// As many words as fit, and at least one.
Line FirstLine(Line text, float wrapWidth) {
    const Line paragraph = text.substr(0, text.find(U'\n'));
    if (wrapWidth <= 0) return paragraph;

    // Grows the line by a word at a time. In "one two three" it starts as "one", the search from
    // index 4 finds the space at 7, and "one two" is tried next. The first word is never measured,
    // so one that is too wide still gets a line and the breaking moves on.
    Line fitting = paragraph.substr(0, paragraph.find(U' '));
    while (fitting.size() < paragraph.size()) {
        const Line longer = paragraph.substr(0, paragraph.find(U' ', fitting.size() + 1));
        if (Width(longer) > wrapWidth) break;
        fitting = longer;
    }
    return fitting;
}

std::vector<Line> BreakIntoLines(Line text, float wrapWidth) {
    std::vector<Line> lines{FirstLine(text, wrapWidth)};
    while (lines.back().size() < text.size()) {
        // The 1 is the space or line feed at which the line ended, which belongs to neither line.
        // Text that ends in a line feed gets an empty last line, and empty text gets one empty
        // line.
        text.remove_prefix(lines.back().size() + 1);
        lines.push_back(FirstLine(text, wrapWidth));
    }
    return lines;
}

utf8proc_propval_t BidiClass(char32_t code) {
    return utf8proc_get_property(static_cast<utf8proc_int32_t>(code))->bidi_class;
}

bool IsRightToLeft(char32_t code) {
    const utf8proc_propval_t bidi = BidiClass(code);
    return bidi == UTF8PROC_BIDI_CLASS_R || bidi == UTF8PROC_BIDI_CLASS_AL;
}

bool IsNumber(char32_t code) {
    const utf8proc_propval_t bidi = BidiClass(code);
    return bidi == UTF8PROC_BIDI_CLASS_EN || bidi == UTF8PROC_BIDI_CLASS_AN;
}

/// The line in the order its letters stand from the left. A line reads from left to right, but words of a script
/// written from the right, as Hebrew and Arabic are, and the spaces and signs between them, are turned around, so that
/// they read from the right, with the numbers among and after them, which still read from the left.
std::u32string InVisualOrder(Line line) {
    std::u32string visual(line);
    const auto reverse = [&visual](std::size_t from, std::size_t to) {
        std::reverse(visual.begin() + static_cast<std::ptrdiff_t>(from),
                     visual.begin() + static_cast<std::ptrdiff_t>(to));
    };
    for (std::size_t start = 0; start < visual.size();) {
        if (!IsRightToLeft(visual[start])) {
            ++start;
            continue;
        }
        std::size_t end = start + 1;
        // `end` moves only past letters from the right and numbers, so spaces and signs that trail
        // the run stay where they are.
        for (std::size_t i = end; i < visual.size() && BidiClass(visual[i]) != UTF8PROC_BIDI_CLASS_L; ++i) {
            if (IsRightToLeft(visual[i]) || IsNumber(visual[i])) end = i + 1;
        }
        // With X and Y as Hebrew letters, "ab XY 12 cd" has the run "XY 12". It turns into "21
        // YX", and turning the digits back gives "ab 12 YX cd".
        reverse(start, end);
        for (std::size_t number = start; number < end;) {
            std::size_t after = number;
            while (after < end && IsNumber(visual[after])) ++after;
            reverse(number, after);
            // Where no number starts, `after` equals `number`, so the step of 1 keeps the loop
            // going.
            number = std::max(after, number + 1);
        }
        start = end;
    }
    return visual;
}

float LineStart(Align align, float lineWidth, float blockWidth) {
    if (align == Align::LEFT) return -blockWidth / 2;
    return align == Align::RIGHT ? blockWidth / 2 - lineWidth : -lineWidth / 2;
}

/// Whether the character shows nothing of its own.
bool IsUnseen(char32_t code) {
    const utf8proc_property_t* property = utf8proc_get_property(static_cast<utf8proc_int32_t>(code));
    switch (property->category) {
        case UTF8PROC_CATEGORY_CC:
        case UTF8PROC_CATEGORY_CF:
        case UTF8PROC_CATEGORY_CS:
        case UTF8PROC_CATEGORY_CO:
        case UTF8PROC_CATEGORY_CN:
        case UTF8PROC_CATEGORY_ZL:
        case UTF8PROC_CATEGORY_ZP: return true;
        case UTF8PROC_CATEGORY_ZS: return code != U' ';
        default:
            // Fillers and selectors of variants, which are letters and marks that draw nothing.
            return property->ignorable;
    }
}

}  // namespace

std::string WrittenOut(std::string_view text) {
    std::string written;
    while (!text.empty()) {
        utf8proc_int32_t code = 0;
        const auto length = utf8proc_iterate(reinterpret_cast<const utf8proc_uint8_t*>(text.data()),
                                             static_cast<utf8proc_ssize_t>(text.size()), &code);
        if (length <= 0) {
            // The cast keeps a byte such as 0xFF from turning negative where char is signed. Stray
            // bytes are 0x80 or above, so they cannot be mistaken for the controls below, which
            // share the `\x` form.
            written += fmt::format("\\x{:02X}", static_cast<unsigned char>(text.front()));
            text.remove_prefix(1);
            continue;
        }
        const auto character = static_cast<char32_t>(code);
        if (character == U'\n') {
            written += "\\n";
        } else if (character == U'\t') {
            written += "\\t";
        } else if (character == U'\r') {
            written += "\\r";
        } else if (character == U'\\') {
            written += "\\\\";
        } else if (!IsUnseen(character)) {
            written += text.substr(0, static_cast<std::size_t>(length));
        } else if (character < 0x80) {
            written += fmt::format("\\x{:02X}", code);
        } else {
            written += character <= 0xFFFF ? fmt::format("\\u{:04X}", code) : fmt::format("\\U{:08X}", code);
        }
        text.remove_prefix(static_cast<std::size_t>(length));
    }
    return written;
}

TextLayout LayOutText(std::string_view text, Align align, float wrapWidth) {
    const std::u32string codes = Decode(text);
    std::vector<std::u32string> lines;
    // The lines are views into `codes`, which must outlive them. InVisualOrder makes copies that
    // can be turned around.
    for (const Line line : BreakIntoLines(codes, wrapWidth)) lines.push_back(InVisualOrder(line));

    TextLayout layout;
    layout.size.y = static_cast<float>(lines.size()) * LINE_HEIGHT;
    // Measured after reordering, because an advance depends on the letter that follows on screen.
    for (const Line line : lines) layout.size.x = std::max(layout.size.x, Width(line));

    // The baseline of the first line. A single line puts it half a capital's height below the
    // middle; with two lines the baselines lie 0.58 above and below that place.
    Vec2 pen{0, (layout.size.y - LINE_HEIGHT - Font::CAP_HEIGHT) / 2};
    for (const Line line : lines) {
        pen.x = LineStart(align, Width(line), layout.size.x);
        for (std::size_t i = 0; i < line.size(); ++i) {
            // Spaces and controls get no glyph, but they still move the pen.
            if (line[i] > U' ') layout.glyphs.push_back({line[i], pen});
            pen.x += AdvanceAt(line, i);
        }
        pen.y -= LINE_HEIGHT;
    }
    return layout;
}

}  // namespace tindrel
