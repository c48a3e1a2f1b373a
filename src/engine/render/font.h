#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>

#include "engine/render/bitmap.h"
#include "engine/render/system_fonts.h"

struct _TTF_Font;  // NOLINT(bugprone-reserved-identifier): SDL_ttf's own name, declared to keep its header out

namespace tindrel {

/// The game's typeface, measured in ems. A character that it lacks is measured and drawn from the machine's typeface
/// that has it, at the same size and on the same baseline; one that no typeface has is an empty box, as tall as a
/// capital, that no one takes for a letter. Each run opens its own, so games on other threads share nothing. When the
/// game's file cannot be used, that is logged with the reason and every glyph is empty.
class Font {
public:
    /// The game's typeface, among the assets.
    static constexpr std::string_view ASSET_NAME = "fonts/Dosis-ExtraBold.otf";

    /// The pixels to an em in which glyphs are drawn.
    static constexpr int GLYPH_EM = 72;

    /// The height of capitals and digits.
    static constexpr float CAP_HEIGHT = 0.73f;

    struct Glyph {
        Bitmap coverage;    ///< In the alpha channel.
        glm::ivec2 corner;  ///< From the pen to the bitmap's top left, in its pixels, y up.
    };

    Font();
    ~Font();
    Font(const Font&) = delete;
    Font& operator=(const Font&) = delete;

    static Font& Get();

    /// How far the pen moves from `code` to `next`, kerning included. `next` is 0 at the end of a line.
    float Advance(char32_t code, char32_t next);

    Glyph Draw(char32_t code);

    /// Whether the game's typeface opened.
    bool IsUsable() const { return _own->forMeasuring && _own->forDrawing; }

    /// Whether a typeface, the game's or the machine's, has a glyph for `code`, which is then not the box.
    bool HasGlyph(char32_t code) { return FaceOf(code) != nullptr; }

private:
    /// One typeface, opened in the two sizes; empty where it cannot be.
    struct Face {
        _TTF_Font* forMeasuring = nullptr;
        _TTF_Font* forDrawing = nullptr;

        Face(_TTF_Font* measuring, _TTF_Font* drawing) : forMeasuring(measuring), forDrawing(drawing) {}
        ~Face();
        Face(const Face&) = delete;
        Face& operator=(const Face&) = delete;
    };

    /// The typeface whose glyph `code` is drawn with, or null when none has one.
    const Face* FaceOf(char32_t code);

    float Measure(char32_t code, char32_t next);

    std::string _file;
    std::unique_ptr<Face> _own;
    SystemFonts _system;
    std::map<std::pair<std::string, int>, std::unique_ptr<Face>> _fallbacks;  ///< By file and face.
    std::unordered_map<char32_t, const Face*> _faces;
    std::unordered_map<std::uint64_t, float> _advances;
};

}  // namespace tindrel
