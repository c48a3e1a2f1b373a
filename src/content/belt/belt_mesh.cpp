/*
 * Turns the belt's splines into meshes. Each spline is thinned to a short list of points, and each
 * entry of `COATS` becomes stripes of a cross-section that are swept along those points, lanes
 * first and then the loop. The lamps do not use the thinned points: they are picked by index, so
 * they need samples at equal steps of the spline's parameter.
 */
#include "content/belt/belt_mesh.h"

#include <cmath>

#include "data/belt_shape.h"
#include "engine/render/mesh.h"

namespace tindrel {
namespace {

using Path = MeshBuilder::Path;
using Points = std::vector<Vec3>;

constexpr int FLOOR = 0;
constexpr int RIM = 1;

// From the middle of the track.
constexpr float CHANNEL_EDGE = 0.145f;
constexpr float RIM_EDGE = 0.182f;
// Less than `CHANNEL_EDGE`, so the low part of the rim reaches 0.045 in beneath the floor and
// leaves no gap at the seam.
constexpr float UNDER_CHANNEL = 0.1f;

constexpr float TOP = 0;
constexpr float FOOT = -0.06f;
constexpr float OUTLINE = 0.009f;

/// How far a lane's channel runs on past its front, into the loop's, and past its far end, off the widest screen.
constexpr float LANE_MOUTH = 0.11f;
constexpr float LANE_TAIL = 6;

// Samples per spline. A bend that fits between two of them goes unnoticed.
constexpr int PROBES = 400;
constexpr float DEGREES_PER_SEGMENT = 5.5f;
constexpr float LONGEST_SEGMENT = 0.11f;

/// One layer of the track. Each is laid along all routes before the next, so that they merge where they meet.
struct Coat {
    float inner;  ///< With 0 it spans the whole width; otherwise it is a strip on either side.
    float outer;
    float y;
    Paint paint;
    bool fadesOut = false;
};

// The order matters, because coats at the same height overlap and the later one is laid over the
// earlier. At `TOP`, the first rim coat spans 0.145 to 0.191 and the next 0.136 to 0.182, which
// leaves 0.009 of the first showing as an outline.
constexpr Coat COATS[] = {
    {RIM_EDGE - 0.06f, RIM_EDGE + 0.015f, FOOT - 0.09f, {FLOOR, -1, 0.45f}, true},
    {CHANNEL_EDGE, RIM_EDGE + OUTLINE, FOOT, {RIM, -0.85f}},
    {CHANNEL_EDGE, RIM_EDGE + OUTLINE, TOP, {RIM, -0.85f}},
    {UNDER_CHANNEL, RIM_EDGE, FOOT, {RIM, -0.33f}},
    {CHANNEL_EDGE - OUTLINE, RIM_EDGE, TOP, {RIM, 0.6f}},
    {CHANNEL_EDGE - OUTLINE, RIM_EDGE - 0.007f, TOP - 0.008f, {RIM}},
    {0, CHANNEL_EDGE, TOP, {FLOOR, -0.5f}},
    {0, CHANNEL_EDGE - 0.017f, TOP - 0.016f, {FLOOR}},
};

float FractionOf(int probe) {
    return static_cast<float>(probe) / PROBES;
}

/// As few points as keep the curve round.
Points Trace(const Spline& spline) {
    const float straightEnough = std::cos(glm::radians(DEGREES_PER_SEGMENT));
    Points points{spline.Position(0)};
    Vec3 heading = spline.Tangent(0);
    for (int probe = 1; probe < PROBES; ++probe) {
        const Vec3 tangent = spline.Tangent(FractionOf(probe));
        const Vec3 point = spline.Position(FractionOf(probe));
        // The cosine falls as the angle grows, so a larger dot product means a straighter run. A
        // probe is dropped only while the heading has turned by less than 5.5 degrees since the
        // last kept point and that point is nearer than 0.11.
        if (glm::dot(tangent, heading) > straightEnough && glm::distance(point, points.back()) < LONGEST_SEGMENT)
            continue;
        points.push_back(point);
        heading = tangent;
    }
    // The end of a closed spline is its start again, and adding it would give a segment of no
    // length.
    if (!spline.Closed()) points.push_back(spline.Position(1));
    return points;
}

Points TraceLane(const Spline& lane) {
    Points points = Trace(lane);
    // The end points are moved, not added to. An open trace has at least its two ends, so front
    // and back are different points.
    points.front() -= lane.Tangent(0) * LANE_MOUTH;
    points.back() += lane.Tangent(1) * LANE_TAIL;
    return points;
}

std::vector<Stripe> StripesOf(const Coat& coat) {
    // Two strips from 0 would meet in a seam along the middle, so one stripe spans both sides.
    if (coat.inner == 0) return {{.from = {-coat.outer, coat.y}, .to = {coat.outer, coat.y}, .paint = coat.paint}};

    Stripe right{.from = {coat.inner, coat.y}, .to = {coat.outer, coat.y}, .paint = coat.paint};
    if (coat.fadesOut) {
        right.paintTo = {coat.paint.slot, coat.paint.shade, 0};
        right.smoothFrom = right.smoothTo = false;
    }
    Stripe left = right;
    // `from` stays the inner edge on both sides, so a coat that fades does so outwards on the left
    // as well.
    left.from.x = -coat.inner;
    left.to.x = -coat.outer;
    return {left, right};
}

/// A snout, pressed into the ground within the loop as large as there is room for.
void AddEmblem(MeshBuilder& mesh, const Points& loop) {
    constexpr float LARGEST = 0.15f;
    constexpr float SHARE_OF_ROOM = 0.62f;

    Vec3 center(0);
    float length = 0;
    for (std::size_t i = 0; i < loop.size(); ++i) {
        const Vec3& next = loop[(i + 1) % loop.size()];
        // Each segment's middle counts by its length. The points are denser in the bends, and a
        // plain average would be pulled towards them.
        center += (loop[i] + next) / 2.0f * glm::distance(loop[i], next);
        length += glm::distance(loop[i], next);
    }
    center /= length;
    float clearance = length;
    for (const Vec3& point : loop) clearance = std::min(clearance, glm::distance(point, center));

    // Clearance is measured to the middle of the track, so the rim's half width comes off first. A
    // clearance of 0.4 gives (0.4 - 0.182) * 0.62 = 0.135; from about 0.424 on, `LARGEST` is the
    // limit.
    const float radius = std::min((clearance - RIM_EDGE) * SHARE_OF_ROOM, LARGEST);
    const Vec2 middle(center.x, center.z);
    mesh.AddPlate({middle, Vec2(2, 1.65f) * radius, radius}, FOOT, {RIM, 0, 0.13f});
    for (const float side : {-0.36f, 0.36f}) {
        mesh.AddPlate({middle + Vec2(side * radius, 0), Vec2(0.34f, 0.72f) * radius, radius}, FOOT, {FLOOR, 0, 0.3f});
    }
}

/// The stretch of the loop that lies in the zone, in the order of travel.
Points Within(const Spline& loop, const BeltZone& zone) {
    const Area area{zone.center - zone.size / 2.0f, zone.center + zone.size / 2.0f};
    const auto at = [&loop](int probe) { return loop.Position(FractionOf(probe % PROBES)); };
    const auto isInside = [&](int probe) { return area.Contains({at(probe).x, at(probe).z}); };

    // Starts the lap outside the zone, so that a stretch across the spline's own start comes out
    // in one piece. If probes 390 to 399 and 0 to 20 are inside, the lap starts at 21 and collects
    // them in just that order. If all are inside, it starts at 400, which wraps to 0.
    int start = 0;
    while (start < PROBES && isInside(start)) ++start;
    Points points;
    for (int probe = start; probe < start + PROBES; ++probe) {
        if (isInside(probe)) points.push_back(at(probe));
    }
    return points;
}

}  // namespace

std::shared_ptr<const Mesh> MakeBeltMesh(Spline loop, std::vector<Spline> lanes) {
    // The callback owns the splines, so it does not depend on how long the arguments live.
    return MakeMesh([loop = std::move(loop), lanes = std::move(lanes)](MeshBuilder& mesh) {
        const Points around = Trace(loop);
        std::vector<Points> along;
        std::ranges::transform(lanes, std::back_inserter(along), TraceLane);

        AddEmblem(mesh, around);
        for (const Coat& coat : COATS) {
            const std::vector<Stripe> stripes = StripesOf(coat);
            for (const Points& lane : along) mesh.AddSweep(lane, Path::OPEN, stripes);
            mesh.AddSweep(around, Path::CLOSED, stripes);
        }
    });
}

std::shared_ptr<const Mesh> MakeFireMarkMesh(Spline loop, const BeltZone& zone) {
    return MakeMesh([loop = std::move(loop), zone](MeshBuilder& mesh) {
        constexpr std::size_t LAMPS = 6;
        constexpr float DIAMETER = 0.026f;
        constexpr float SOCKET = 0.005f;

        const Points path = Within(loop, zone);
        for (std::size_t i = 0; i < LAMPS && path.size() > 1; ++i) {
            // Spreads the lamps from the first point to the last but one, as `at + 1` is read too.
            // With 102 points the indices are 0, 20, 40, 60, 80 and 100. Fewer than two points
            // would wrap the unsigned subtraction, which the loop's condition prevents.
            const std::size_t at = i * (path.size() - 2) / (LAMPS - 1);
            const Vec3 across = glm::normalize(glm::cross(UP, path[at + 1] - path[at]));
            // The cross product changes sides with the direction of travel, so it is flipped to
            // the side of greater z. The lamp then sits 0.166 from the middle of the track.
            const Vec3 onRim = path[at] + (across.z > 0 ? across : -across) * (CHANNEL_EDGE + RIM_EDGE + SOCKET) / 2.0f;
            const RoundedRect lamp{{onRim.x, onRim.z}, Vec2(DIAMETER), DIAMETER};
            mesh.AddPlate(lamp.Grown(SOCKET), TOP, {.shade = -0.45f});
            mesh.AddPlate(lamp, TOP, {});
            mesh.AddPlate(lamp.Grown(-DIAMETER / 4), TOP + SOCKET, {.shade = 0.7f});
        }
    });
}

}  // namespace tindrel
