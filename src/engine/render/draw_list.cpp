/*
 * Sorts a frame's shapes into passes so that overlapping ones keep their order. The screen is
 * split into tiles, each holding the latest step claimed there. `Add` finds the pixel box of its
 * shape and `Claim` turns that into a pass. Until `Reset` has given a screen size, every shape is
 * dropped.
 */
#include "engine/render/draw_list.h"

namespace tindrel {

namespace {

constexpr int TILE_PIXELS = 16;

bool IsEmpty(const Area& area) {
    return !glm::all(glm::lessThan(area.min, area.max));
}

Area Covered(const Quad& quad) {
    // The two half sides summed reach the corners even when the quad is turned.
    const Vec2 reach = glm::abs(quad.halfWidth) + glm::abs(quad.halfHeight);
    return {glm::max(quad.center - reach, quad.clip.min), glm::min(quad.center + reach, quad.clip.max)};
}

}  // namespace

void DrawList::Reset(glm::ivec2 screenSize, Rgba bottom, Rgba top) {
    _backdrop = {bottom, top};
    for (Pass& pass : _passes) {
        pass.vertices.clear();
        pass.indices.clear();
        pass.balls.clear();
        pass.quads.clear();
    }
    _screenSize = screenSize;
    // One more than fits, as a box may end right on the screen's edge: 1920 / 16 is tile 120, the
    // 121st.
    _tiles = screenSize / TILE_PIXELS + 1;
    _lastStepOfTile.assign(static_cast<std::size_t>(_tiles.x) * _tiles.y, 0);
}

bool DrawList::Shows(const Quad& quad) {
    return !IsEmpty(Covered(quad));
}

void DrawList::Add(const Quad& quad) {
    if (Pass* pass = Claim(Covered(quad), Kind::QUADS)) pass->quads.push_back(quad);
}

void DrawList::Add(const BallQuad& ball) {
    const Vec2 reach = glm::abs(ball.xAxis) + glm::abs(ball.yAxis) + 1.0f;
    if (Pass* pass = Claim({ball.center - reach, ball.center + reach}, Kind::BALLS)) pass->balls.push_back(ball);
}

void DrawList::Add(std::span<const FlatVertex> vertices, std::span<const std::uint32_t> indices) {
    // Starts inside out, so the first vertex sets both corners, and without vertices it stays
    // empty and claims nothing.
    Area covered{_screenSize, Vec2(0)};
    for (const FlatVertex& vertex : vertices) {
        covered = {glm::min(covered.min, vertex.position), glm::max(covered.max, vertex.position)};
    }
    Pass* pass = Claim(covered, Kind::TRIANGLES);
    if (!pass) return;

    const auto first = static_cast<std::uint32_t>(pass->vertices.size());
    pass->vertices.insert(pass->vertices.end(), vertices.begin(), vertices.end());
    // Shapes in a pass share one vertex array, so indices move up by what it already held.
    for (const std::uint32_t index : indices) pass->indices.push_back(first + index);
}

DrawList::Pass* DrawList::Claim(const Area& pixels, Kind kind) {
    const Area shown{glm::max(pixels.min, Vec2(0)), glm::min(pixels.max, _screenSize)};
    if (IsEmpty(shown)) return nullptr;

    const glm::ivec2 from = glm::ivec2(shown.min) / TILE_PIXELS;
    const glm::ivec2 to = glm::ivec2(shown.max) / TILE_PIXELS;
    const auto forEachTile = [&](const auto& visit) {
        for (int y = from.y; y <= to.y; ++y) {
            for (int x = from.x; x <= to.x; ++x) visit(_lastStepOfTile[static_cast<std::size_t>(y) * _tiles.x + x]);
        }
    };

    // Goes from the latest step under the shape to the next of its kind, or stays if that matches.
    // Over quads of pass 0 (step 2), a ball takes step 4, which is pass 4 / 3 = 1.
    Step step = 0;
    forEachTile([&step](Step last) { step = std::max(step, last); });
    while (step % KINDS != static_cast<Step>(kind)) ++step;
    forEachTile([step](Step& last) { last = step; });

    const auto index = static_cast<std::size_t>(step / KINDS);
    if (index >= _passes.size()) _passes.resize(index + 1);
    return &_passes[index];
}

}  // namespace tindrel
