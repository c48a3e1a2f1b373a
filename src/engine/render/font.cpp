#include "engine/render/font.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <mutex>

#include <SDL_ttf.h>
#include <fmt/format.h>
#include <utf8proc.h>

#include "engine/core/assets.h"
#include "engine/core/per_run.h"
#include "engine/render/surface.h"

namespace tindrel {

namespace {

/// SDL2_ttf measures in whole pixels, so it is asked about very large letters.
constexpr int MEASURING_EM = 1000;

/// The mark of a character that no typeface has: an empty box as tall as a capital, which no one takes for a letter.
/// In ems.
constexpr float BOX_WIDTH = 0.5f;
constexpr float BOX_STROKE = 0.07f;
constexpr float BOX_SIDE_BEARING = 0.08f;

const PerRun<Font> FONT;

/// All fonts of the process hang off one FreeType library, in which only one thread at a time may open or close one.
std::mutex libraryMutex;

std::string Utf8(char32_t code) {
    std::array<utf8proc_uint8_t, 4> bytes{};
    return {bytes.begin(), bytes.begin() + utf8proc_encode_char(static_cast<utf8proc_int32_t>(code), bytes.data())};
}

/// The typeface that `open(em)` opens, at the size for measuring and the one for drawing.
template <class Open>
std::array<TTF_Font*, 2> OpenInBothSizes(const Open& open) {
    const std::scoped_lock lock(libraryMutex);
    std::array<TTF_Font*, 2> fonts{open(MEASURING_EM), open(Font::GLYPH_EM)};
    for (TTF_Font* font : fonts) {
        if (font) TTF_SetFontHinting(font, TTF_HINTING_NONE);
    }
    return fonts;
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

Font::Glyph Box() {
    const auto pixels = [](float ems) { return static_cast<int>(std::lround(ems * Font::GLYPH_EM)); };
    const glm::ivec2 size(pixels(BOX_WIDTH), pixels(Font::CAP_HEIGHT));
    const int stroke = std::max(pixels(BOX_STROKE), 1);
    Bitmap box(size);
    for (int y = 0; y < size.y; ++y) {
        for (int x = 0; x < size.x; ++x) {
            const bool isSide = x < stroke || x >= size.x - stroke || y < stroke || y >= size.y - stroke;
            if (isSide) box.At(x, y) = Bitmap::Pixel(255);
        }
    }
    return {std::move(box), {pixels(BOX_SIDE_BEARING), size.y}};
}

}  // namespace

Font::Face::~Face() {
    const std::scoped_lock lock(libraryMutex);
    TTF_CloseFont(forMeasuring);
    TTF_CloseFont(forDrawing);
}

Font::Font() : _file(Assets::Read(ASSET_NAME).value_or("")) {
    {
        const std::scoped_lock lock(libraryMutex);
        TTF_Init();
    }
    std::string error;
    const auto [measuring, drawing] = OpenInBothSizes([this, &error](int em) -> TTF_Font* {
        if (_file.empty()) return nullptr;
        TTF_Font* font = TTF_OpenFontRW(SDL_RWFromConstMem(_file.data(), static_cast<int>(_file.size())), SDL_TRUE, em);
        if (!font) error = TTF_GetError();
        return font;
    });
    _own = std::make_unique<Face>(measuring, drawing);
    if (!_file.empty() && !IsUsable()) Assets::Report(ASSET_NAME, fmt::format("is not a typeface ({})", error));
}

Font::~Font() {
    // Every font closes before the library does.
    _fallbacks.clear();
    _own.reset();
    const std::scoped_lock lock(libraryMutex);
    TTF_Quit();
}

Font& Font::Get() {
    return *FONT;
}

const Font::Face* Font::FaceOf(char32_t code) {
    const auto [entry, isNew] = _faces.try_emplace(code, _own.get());
    if (!isNew || !_own->forDrawing || TTF_GlyphIsProvided32(_own->forDrawing, code)) return entry->second;

    // The game's typeface lacks it.
    entry->second = nullptr;
    const std::optional<SystemFonts::Face> found = _system.With(code);
    if (!found) return nullptr;
    std::unique_ptr<Face>& face = _fallbacks[{found->file, found->index}];
    if (!face) {
        const auto [measuring, drawing] =
            OpenInBothSizes([&found](int em) { return TTF_OpenFontIndex(found->file.c_str(), em, found->index); });
        face = std::make_unique<Face>(measuring, drawing);
    }
    if (face->forMeasuring && face->forDrawing) entry->second = face.get();
    return entry->second;
}

float Font::Advance(char32_t code, char32_t next) {
    const auto [entry, isNew] = _advances.try_emplace(std::uint64_t{code} << 32 | next);
    if (isNew) entry->second = Measure(code, next);
    return entry->second;
}

float Font::Measure(char32_t code, char32_t next) {
    const Face* face = FaceOf(code);
    if (!face) return BOX_WIDTH + 2 * BOX_SIDE_BEARING;
    if (!face->forMeasuring) return 0;
    // Letters of two typefaces have no kerning between them.
    if (next && FaceOf(next) != face) next = 0;

    // Only a shaped line tells of kerning. The bars keep overhanging letters from counting.
    const auto width = [face](const std::string& text) {
        int pixels = 0;
        TTF_SizeUTF8(face->forMeasuring, ("|" + text + "|").c_str(), &pixels, nullptr);
        return static_cast<float>(pixels) / MEASURING_EM;
    };
    const std::string following = next ? Utf8(next) : "";
    return width(Utf8(code) + following) - width(following);
}

Font::Glyph Font::Draw(char32_t code) {
    const Face* face = FaceOf(code);
    if (!face) return Box();
    TTF_Font* font = face->forDrawing;
    int left = 0;
    int top = 0;
    if (!font || TTF_GlyphMetrics32(font, code, &left, nullptr, nullptr, &top, nullptr) != 0) return {};
    const Surface surface(TTF_RenderGlyph32_Blended(font, code, {255, 255, 255, 255}));
    return Trimmed({ToBitmap(surface), {std::min(left, 0), std::max(top, TTF_FontAscent(font))}});
}

}  // namespace tindrel
