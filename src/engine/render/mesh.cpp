/*
 * Builds layered triangle geometry from outlines and paths. Filled shapes become fans around an
 * added middle vertex, while soft rims and swept stripes push vertices in pairs that JoinPairs
 * stitches into a band. Everything is appended to one shared geometry, so indices count from the
 * NextIndex read before a shape's first vertex is pushed. A Mesh runs its recipe on the first call
 * of Triangles and keeps the result.
 */
#include "engine/render/mesh.h"

#include <cmath>
#include <numeric>
#include <utility>

namespace tindrel {

namespace {

constexpr int CORNER_STEPS = 6;

/// Level, of unit length, and to the right of the path at that point.
Vec3 RightOf(std::span<const Vec3> path, std::size_t index, MeshBuilder::Path kind) {
    const std::size_t last = path.size() - 1;
    const bool closed = kind == MeshBuilder::Path::CLOSED;
    // At the ends of an open path the missing neighbour is the point itself, so only the one real
    // segment sets the direction.
    const Vec3& before = path[index > 0 ? index - 1 : (closed ? last : 0)];
    const Vec3& after = path[index < last ? index + 1 : (closed ? 0 : last)];
    // Coinciding points have no direction; they count as zero, where normalizing them would give
    // NaN.
    const auto unit = [](const Vec3& v) { return glm::dot(v, v) > 1e-12f ? glm::normalize(v) : Vec3(0); };
    return unit(glm::cross(UP, unit(path[index] - before) + unit(after - path[index])));
}

}  // namespace

RoundedRect RoundedRect::Grown(float margin) const {
    // A size of 10 with radius 2 and a margin of -3 becomes size 4 with radius 0; neither goes
    // below zero.
    return {center, glm::max(size + 2 * margin, 0.0f), std::max(radius + margin, 0.0f)};
}

std::vector<Vec3> RoundedRect::Outline(float y) const {
    // Corners can't be rounder than half the shorter side: a 4 by 2 rectangle with radius 5 gets
    // 1.
    const float round = std::min({radius, size.x / 2, size.y / 2});
    std::vector<Vec3> outline;
    float quarters = 0;
    for (const Vec2 corner : {Vec2(1, 1), Vec2(-1, 1), Vec2(-1, -1), Vec2(1, -1)}) {
        // Both ends of each quarter are included, which makes 28 points whatever the radius.
        // AddShadow relies on this to pair two outlines point by point.
        for (int step = 0; step <= CORNER_STEPS; ++step) {
            const float angle = (quarters + static_cast<float>(step) / CORNER_STEPS) * PI / 2;
            const Vec2 point = center + corner * (size / 2.0f - round) + round * Vec2(std::cos(angle), std::sin(angle));
            outline.emplace_back(point.x, y, point.y);
        }
        ++quarters;
    }
    return outline;
}

const Mesh::Geometry& Mesh::Triangles() const {
    if (_recipe) {
        MeshBuilder builder(_geometry);
        // The recipe is taken out before it runs, so it runs once and what it captured is released
        // afterwards.
        std::exchange(_recipe, nullptr)(builder);
    }
    return _geometry;
}

void MeshBuilder::AddShape(std::span<const Vec3> outline, const Paint& paint) {
    AddFan(outline, 1, paint);
}

void MeshBuilder::AddPlate(const RoundedRect& rect, float y, const Paint& paint) {
    AddShape(rect.Outline(y), paint);
}

void MeshBuilder::AddShadow(const RoundedRect& rect, float y, float blur, const Paint& paint) {
    const std::vector<Vec3> inner = rect.Grown(-blur).Outline(y);
    const std::vector<Vec3> outer = rect.Grown(blur).Outline(y);
    // An edge of 0 all over keeps the middle from fading at its rim, where the blurred band takes
    // over at the same alpha.
    AddFan(inner, 0, paint);

    const std::uint32_t first = NextIndex();
    for (std::size_t i = 0; i < inner.size(); ++i) {
        _geometry.vertices.push_back({inner[i], 0, paint});
        _geometry.vertices.push_back({outer[i], 0, {paint.slot, paint.shade, 0}});
    }
    JoinPairs(first, Path::CLOSED);
}

void MeshBuilder::AddSweep(std::span<const Vec3> path, Path kind, std::span<const Stripe> profile) {
    for (const Stripe& stripe : profile) {
        const std::uint32_t first = NextIndex();
        for (std::size_t i = 0; i < path.size(); ++i) {
            const Vec3 right = RightOf(path, i, kind);
            const auto place = [&](Vec2 offset) { return path[i] + right * offset.x + UP * offset.y; };
            // The edge value runs from -1 to 1 across the stripe. A side that isn't smoothed gets
            // 0, so the fade is never reached there.
            _geometry.vertices.push_back({place(stripe.from), stripe.smoothFrom ? -1.0f : 0.0f, stripe.paint});
            _geometry.vertices.push_back(
                {place(stripe.to), stripe.smoothTo ? 1.0f : 0.0f, stripe.paintTo.value_or(stripe.paint)});
        }
        JoinPairs(first, kind);
    }
}

void MeshBuilder::AddFan(std::span<const Vec3> outline, float edge, const Paint& paint) {
    const auto count = static_cast<std::uint32_t>(outline.size());
    if (count < 3) return;

    const std::uint32_t hub = NextIndex();
    const Vec3 middle = std::accumulate(outline.begin(), outline.end(), Vec3(0)) / static_cast<float>(count);
    _geometry.vertices.push_back({middle, 0, paint});
    for (std::uint32_t i = 0; i < count; ++i) {
        _geometry.vertices.push_back({outline[i], edge, paint});
        // The remainder closes the fan: with hub 10 and four points, the last triangle is 10, 14,
        // 11.
        _geometry.indices.insert(_geometry.indices.end(), {hub, hub + 1 + i, hub + 1 + (i + 1) % count});
    }
}

void MeshBuilder::JoinPairs(std::uint32_t first, Path kind) {
    const std::uint32_t end = NextIndex();
    for (std::uint32_t pair = first; pair < end; pair += 2) {
        const bool isLast = pair + 2 == end;
        if (isLast && kind == Path::OPEN) return;
        // In a closed path the last pair joins the first: of three pairs from 0, the last adds 4,
        // 5, 0 and 0, 5, 1.
        const std::uint32_t next = isLast ? first : pair + 2;
        _geometry.indices.insert(_geometry.indices.end(), {pair, pair + 1, next, next, pair + 1, next + 1});
    }
}

}  // namespace tindrel
