#include "engine/render/distance_field.h"

#include <cmath>
#include <optional>

namespace tindrel {

namespace {

/// For each pixel, the way to the nearest point of the outline that is known so far.
class NearestPoints {
public:
    explicit NearestPoints(glm::ivec2 size) : _size(size), _ways(static_cast<std::size_t>(size.x) * size.y, FAR) {}

    Vec2& At(glm::ivec2 pixel) { return _ways[static_cast<std::size_t>(pixel.y) * _size.x + pixel.x]; }

    /// Passes what each pixel knows on to its neighbours, down the rows and then up. The outermost pixels stay far.
    void Spread() {
        for (int y = 1; y < _size.y - 1; ++y) SweepRow(y, -1);
        for (int y = _size.y - 2; y > 0; --y) SweepRow(y, 1);
    }

private:
    static constexpr Vec2 FAR{1e4f};

    void SweepRow(int y, int rowDone) {
        for (int x = 1; x < _size.x - 1; ++x) {
            for (const glm::ivec2 step : {glm::ivec2(-1, 0), {-1, rowDone}, {0, rowDone}, {1, rowDone}}) {
                Learn({x, y}, step);
            }
        }
        for (int x = _size.x - 2; x > 0; --x) Learn({x, y}, {1, 0});
    }

    void Learn(glm::ivec2 pixel, glm::ivec2 step) {
        const Vec2 way = At(pixel + step) + Vec2(step);
        Vec2& best = At(pixel);
        if (glm::dot(way, way) < glm::dot(best, best)) best = way;
    }

    glm::ivec2 _size;
    std::vector<Vec2> _ways;
};

float Coverage(const Bitmap& shape, glm::ivec2 pixel) {
    const bool within = pixel.x >= 0 && pixel.y >= 0 && pixel.x < shape.size.x && pixel.y < shape.size.y;
    return within ? static_cast<float>(shape.At(pixel.x, pixel.y).a) / 255 : 0;
}

/// The way from a pixel's centre to the outline, when that runs through or along the pixel.
std::optional<Vec2> WayToOutline(const Bitmap& shape, glm::ivec2 pixel) {
    const auto at = [&](int right, int down) { return Coverage(shape, pixel + glm::ivec2(right, down)); };
    const float covered = at(0, 0);
    if (covered == 0 || (covered == 1 && at(-1, 0) * at(1, 0) * at(0, -1) * at(0, 1) > 0)) return std::nullopt;

    const Vec2 inwards{at(1, -1) + 2 * at(1, 0) + at(1, 1) - at(-1, -1) - 2 * at(-1, 0) - at(-1, 1),
                       at(-1, 1) + 2 * at(0, 1) + at(1, 1) - at(-1, -1) - 2 * at(0, -1) - at(1, -1)};
    return inwards == Vec2(0) ? inwards : glm::normalize(inwards) * (0.5f - covered);
}

}  // namespace

Bitmap DistanceField(const Bitmap& shape, int spread) {
    Bitmap field(shape.size + 2 * spread);
    NearestPoints nearest(field.size);
    for (int y = 0; y < shape.size.y; ++y) {
        for (int x = 0; x < shape.size.x; ++x) {
            if (const auto way = WayToOutline(shape, {x, y})) nearest.At(glm::ivec2(x, y) + spread) = *way;
        }
    }
    nearest.Spread();

    for (int y = 0; y < field.size.y; ++y) {
        for (int x = 0; x < field.size.x; ++x) {
            const float side = Coverage(shape, glm::ivec2(x, y) - spread) > 0.5f ? 1 : -1;
            const float depth = side * glm::length(nearest.At({x, y})) / static_cast<float>(spread);
            field.At(x, y) = Bitmap::Pixel(static_cast<std::uint8_t>(std::lround(Clamp01(0.5f + depth / 2) * 255)));
        }
    }
    return field;
}

}  // namespace tindrel
