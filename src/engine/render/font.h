#pragma once

#include <string>
#include <unordered_map>

#include "engine/render/bitmap.h"

struct _TTF_Font;  // NOLINT(bugprone-reserved-identifier): SDL_ttf's own name, declared to keep its header out

namespace tindrel {

/// The game's typeface, measured in ems. Each run opens its own, so games on other threads share nothing. When its
/// file is missing, that is logged and every glyph is empty.
class Font {
public:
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

    Glyph Draw(char32_t code) const;

private:
    _TTF_Font* Open(int em) const;
    float Measure(char32_t code, char32_t next) const;

    std::string _file;
    _TTF_Font* _forMeasuring = nullptr;
    _TTF_Font* _forDrawing = nullptr;
    std::unordered_map<std::uint64_t, float> _advances;
};

}  // namespace tindrel
