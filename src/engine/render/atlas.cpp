#include "engine/render/atlas.h"

#include <cmath>

#include "engine/core/display.h"
#include "engine/render/distance_field.h"
#include "engine/render/font.h"
#include "engine/render/picture.h"

namespace tindrel {

namespace {

constexpr int SMALL_SIDE = 2048;
constexpr int LARGE_SIDE = 4096;
constexpr float MOST_PIXELS_FOR_SMALL_SIDE = 1.2e6f;

// A raster serves while it has between these many texels to a pixel. Smoothing hides that much and no more.
constexpr float COARSEST = 0.92f;
constexpr float FINEST = 1.7f;

// The longer side of a raster. Whatever is shown larger is soft scenery or light, and slow to rasterise.
constexpr float FEWEST_TEXELS = 16;
constexpr float MOST_TEXELS_PER_SCREEN_HEIGHT = 0.45f;

/// A picture that needs a second raster is probably growing or shrinking, so that one is made larger than needed.
/// So is a first one that would be nearly the largest.
constexpr float ROOM_TO_GROW = 1.25f;

/// Past this, a frame makes do with the rasters that there are, so that a popup which springs open does not stutter.
constexpr std::chrono::milliseconds RASTERIZING_PER_FRAME{4};

constexpr char32_t LAST_COMMON_GLYPH = U'z';

Bitmap Premultiplied(Bitmap bitmap) {
    for (Bitmap::Pixel& pixel : bitmap.pixels) {
        pixel = Bitmap::Pixel((glm::ivec3(pixel) * int{pixel.a} + 127) / 255, pixel.a);
    }
    return bitmap;
}

/// The share of the bitmap, from 0 to 1 with `min` at its bottom left, that holds every pixel which is not clear and
/// one more all round, so that smoothing reaches nothing outside.
Area Drawn(const Bitmap& bitmap) {
    const std::optional<Bitmap::Bounds> ink = bitmap.InkBounds();
    if (!ink) return {};

    const auto [first, last] = *ink;
    const Vec2 size(bitmap.size);
    const Vec2 from(first.x - 1, bitmap.size.y - last.y - 2);
    const Vec2 to(last.x + 2, bitmap.size.y - first.y + 1);
    return {glm::max(from / size, 0.0f), glm::min(to / size, 1.0f)};
}

/// With its outermost pixels repeated all round, so that smoothing never reaches a neighbour in the atlas.
Bitmap Bordered(const Bitmap& bitmap) {
    Bitmap bordered(bitmap.size + 2);
    for (int y = 0; y < bordered.size.y; ++y) {
        const Bitmap::Pixel* row = &bitmap.At(0, std::clamp(y - 1, 0, bitmap.size.y - 1));
        std::copy_n(row, bitmap.size.x, &bordered.At(1, y));
        bordered.At(0, y) = row[0];
        bordered.At(bitmap.size.x + 1, y) = row[bitmap.size.x - 1];
    }
    return bordered;
}

}  // namespace

Atlas::Atlas(int side, float sharpness) : _side(side), _sharpness(sharpness), _skyline(static_cast<std::size_t>(side)) {
    stbrp_init_target(&_packer, side, side, _skyline.data(), side);
    glBindTexture(GL_TEXTURE_2D, _texture);
    glTexStorage2D(GL_TEXTURE_2D, 1, GL_RGBA8, side, side);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
}

int Atlas::SideFor(Vec2 screenSize) {
    GLint largest = 0;
    glGetIntegerv(GL_MAX_TEXTURE_SIZE, &largest);
    return std::min(screenSize.x * screenSize.y <= MOST_PIXELS_FOR_SMALL_SIDE ? SMALL_SIDE : LARGE_SIDE, largest);
}

void Atlas::BeginFrame() {
    if (_frames > 0 && _rasterizing.count() == 0 && _nextCommonGlyph <= LAST_COMMON_GLYPH) Find(_nextCommonGlyph++);
    _rasterizing = {};
    _owes = false;
    ++_frames;
}

std::optional<Atlas::Place> Atlas::Find(const Picture& picture, Vec2 pixels) {
    const Vec2 native = picture.NativeSize();
    const float longer = std::max(native.x, native.y);
    const float density = std::max(pixels.x / native.x, pixels.y / native.y);
    if (longer <= 0 || !std::isfinite(density)) return std::nullopt;

    const float mostTexels = std::min(Display::Size().y * MOST_TEXELS_PER_SCREEN_HEIGHT, static_cast<float>(_side) / 2);
    const float most = mostTexels * _sharpness / longer;
    const float wanted = std::max(std::min(density * _sharpness, most), FEWEST_TEXELS / longer);

    std::vector<Raster>& rasters = _pictures[picture.Name()];
    for (const Raster& raster : rasters) {
        if (raster.density >= wanted * COARSEST && raster.density <= wanted * FINEST) return raster.place;
    }
    if (!rasters.empty() && _frames > 1 && _rasterizing > RASTERIZING_PER_FRAME) {
        _owes = true;
        return std::ranges::max(rasters, {}, &Raster::density).place;
    }

    const auto start = std::chrono::steady_clock::now();
    const float grown = std::max(wanted, std::min(wanted * ROOM_TO_GROW, most));
    const float chosen = rasters.empty() && grown < most ? wanted : grown;
    const glm::ivec2 texels = glm::max(glm::round(native * chosen), 1.0f);
    Bitmap bitmap = picture.Rasterize(texels);
    const Area drawn = Drawn(bitmap);
    const std::optional<Area> source = Insert(Premultiplied(std::move(bitmap)));
    rasters.push_back({chosen, source ? std::optional(Place{*source, drawn}) : std::nullopt});
    _rasterizing += std::chrono::steady_clock::now() - start;
    return rasters.back().place;
}

const std::optional<Atlas::Glyph>& Atlas::Find(char32_t code) {
    const auto [entry, isNew] = _glyphs.try_emplace(code);
    if (!isNew) return entry->second;

    constexpr float EM = Font::GLYPH_EM;
    constexpr int SPREAD = static_cast<int>(GLYPH_SPREAD * EM);
    const Font::Glyph drawn = Font::Get().Draw(code);
    if (drawn.coverage.pixels.empty()) return entry->second;

    const Bitmap field = DistanceField(drawn.coverage, SPREAD);
    if (const auto source = Insert(field)) {
        const Vec2 bottomLeft(drawn.corner.x - SPREAD, drawn.corner.y + SPREAD - field.size.y);
        entry->second = Glyph{*source, {bottomLeft / EM, (bottomLeft + Vec2(field.size)) / EM}};
    }
    return entry->second;
}

std::optional<Area> Atlas::Insert(const Bitmap& bitmap) {
    if (bitmap.pixels.empty()) return std::nullopt;

    const Bitmap bordered = Bordered(bitmap);
    stbrp_rect room{.w = bordered.size.x, .h = bordered.size.y};
    if (!stbrp_pack_rects(&_packer, &room, 1)) {
        _full = true;
        return std::nullopt;
    }
    glBindTexture(GL_TEXTURE_2D, _texture);
    glTexSubImage2D(GL_TEXTURE_2D, 0, room.x, room.y, room.w, room.h, GL_RGBA, GL_UNSIGNED_BYTE,
                    bordered.pixels.data());

    const auto side = static_cast<float>(_side);
    return Area{Vec2(room.x + 1, room.y + room.h - 1) / side, Vec2(room.x + room.w - 1, room.y + 1) / side};
}

}  // namespace tindrel
