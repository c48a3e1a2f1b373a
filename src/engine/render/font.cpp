#include "engine/render/font.h"

#include <algorithm>
#include <array>
#include <mutex>

#include <SDL_ttf.h>
#include <utf8proc.h>

#include "engine/core/assets.h"
#include "engine/core/per_run.h"
#include "engine/render/surface.h"

namespace tindrel {

namespace {

constexpr std::string_view FONT_FILE = "fonts/Dosis-ExtraBold.otf";

/// SDL2_ttf measures in whole pixels, so it is asked about very large letters.
constexpr int MEASURING_EM = 1000;

const PerRun<Font> FONT;

/// All fonts of the process hang off one FreeType library, in which only one thread at a time may open or close one.
std::mutex libraryMutex;

std::string Utf8(char32_t code) {
    std::array<utf8proc_uint8_t, 4> bytes{};
    return {bytes.begin(), bytes.begin() + utf8proc_encode_char(static_cast<utf8proc_int32_t>(code), bytes.data())};
}

/// Without the blank rows and columns around it.
Font::Glyph Trimmed(const Font::Glyph& glyph) {
    const Bitmap& whole = glyph.coverage;
    const std::optional<Bitmap::Bounds> ink = whole.InkBounds();
    if (!ink) return {};

    const auto [first, last] = *ink;
    Bitmap inked(last - first + 1);
    for (int y = 0; y < inked.size.y; ++y) std::copy_n(&whole.At(first.x, first.y + y), inked.size.x, &inked.At(0, y));
    return {std::move(inked), glyph.corner + glm::ivec2(first.x, -first.y)};
}

}  // namespace

Font::Font() : _file(Assets::Read(FONT_FILE).value_or("")) {
    const std::scoped_lock lock(libraryMutex);
    TTF_Init();
    _forMeasuring = Open(MEASURING_EM);
    _forDrawing = Open(GLYPH_EM);
}

Font::~Font() {
    const std::scoped_lock lock(libraryMutex);
    TTF_CloseFont(_forMeasuring);
    TTF_CloseFont(_forDrawing);
    TTF_Quit();
}

Font& Font::Get() {
    return *FONT;
}

TTF_Font* Font::Open(int em) const {
    if (_file.empty()) return nullptr;
    TTF_Font* font = TTF_OpenFontRW(SDL_RWFromConstMem(_file.data(), static_cast<int>(_file.size())), SDL_TRUE, em);
    if (font) TTF_SetFontHinting(font, TTF_HINTING_NONE);
    return font;
}

float Font::Advance(char32_t code, char32_t next) {
    const auto [entry, isNew] = _advances.try_emplace(std::uint64_t{code} << 32 | next);
    if (isNew && _forMeasuring) entry->second = Measure(code, next);
    return entry->second;
}

float Font::Measure(char32_t code, char32_t next) const {
    // Only a shaped line tells of kerning. The bars keep overhanging letters from counting.
    const auto width = [this](const std::string& text) {
        int pixels = 0;
        TTF_SizeUTF8(_forMeasuring, ("|" + text + "|").c_str(), &pixels, nullptr);
        return static_cast<float>(pixels) / MEASURING_EM;
    };
    const std::string following = next ? Utf8(next) : "";
    return width(Utf8(code) + following) - width(following);
}

Font::Glyph Font::Draw(char32_t code) const {
    int left = 0;
    int top = 0;
    if (!_forDrawing || TTF_GlyphMetrics32(_forDrawing, code, &left, nullptr, nullptr, &top, nullptr) != 0) return {};
    const Surface surface(TTF_RenderGlyph32_Blended(_forDrawing, code, {255, 255, 255, 255}));
    return Trimmed({ToBitmap(surface), {std::min(left, 0), std::max(top, TTF_FontAscent(_forDrawing))}});
}

}  // namespace tindrel
