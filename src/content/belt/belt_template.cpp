/*
 * Assembles the belt's part of the scene: routes and trigger zones, then the meshes, then the
 * controllers that refer to them. The same splines are given to the route containers and to the
 * mesh builders, so the drawn track matches the routes. Whether a spline is closed decides if it
 * becomes the main route or a side route.
 */
#include "content/belt/belt_template.h"

#include "content/belt/belt_mesh.h"
#include "content/draw_order.h"
#include "content/palette.h"
#include "data/belt_shape.h"
#include "engine/physics/trigger.h"
#include "engine/render/model.h"
#include "engine/scene/node.h"
#include "gameplay/belt/belt_controller.h"
#include "gameplay/belt/spline_controller.h"
#include "gameplay/belt/spline_rounter.h"
#include "gameplay/flow/level_names.h"
#include "tools/spline_from_points.h"

namespace tindrel {
namespace {

constexpr float ZONE_HEIGHT = 0.5f;

SplineRounter& AddRoute(Node& belt, const Spline& spline) {
    Node& route = belt.AddChild(spline.Closed() ? "MainRoute" : "SideRoute");
    return route.Add<SplineRounter>(
        SplineRounter::Parts{.isMainRoute = spline.Closed(), .splineContainer = route.Add<SplineContainer>(spline)});
}

Node& AddZone(Node& belt, std::string_view tag, const BeltZone& zone) {
    Node& node = belt.AddChild(std::string(tag)).SetLocalPosition(OnGround(zone.center));
    node.Tag = tag;
    // The zone is flat, so its y is the depth along z, and the height comes from the constant.
    node.Add<TriggerVolume>(Vec3(zone.size.x, ZONE_HEIGHT, zone.size.y));
    return node;
}

}  // namespace

BeltController& BuildBelt(Node& level, const BeltShape& shape, int laneCount) {
    Node& belt = level.AddChild("BeltHolder").AddChild("Belt");

    const Spline loop = SplineOnGround(shape.markers, true);
    SplineController::Parts routes{.mainRoute = AddRoute(belt, loop)};
    AddZone(belt, Tags::FIRE_RANGE, shape.fireZone);

    std::vector<Spline> lanes;
    for (std::size_t i = 0; i < static_cast<std::size_t>(laneCount); ++i) {
        // The shape must have at least `laneCount` lanes, or `at` throws. `Tags::LANES` needs a
        // tag for each of them as well.
        const BeltLane& lane = shape.lanes.at(i);
        lanes.push_back(SplineOnGround(lane.markers, false));
        // Route, collider and spline of a lane share the index i, so the three lists must grow
        // together.
        routes.sidesRoute.emplace_back(AddRoute(belt, lanes.back()));
        routes.sideCollider.emplace_back(AddZone(belt, Tags::LANES[i], lane.trigger));
    }

    const Palette::Theme& theme = Palette::THEMES.front();
    // The lanes are moved because this is their last use; the loop is copied because the fire mark
    // needs it below. The materials follow the mesh's slots, floor before rim.
    Model& track = belt.AddChild("BlockTrack")
                       .Add<Model>(MakeBeltMesh(loop, std::move(lanes)), Material{theme.conveyor}, Material{theme.rim});
    track.Order = DrawOrder::BELT;
    belt.AddChild("FireMark").Add<Model>(MakeFireMarkMesh(loop, shape.fireZone), Material{Palette::GOLD}).Order =
        DrawOrder::BELT_MARKS;

    return belt.Add<BeltController>(BeltController::Parts{
        .splineController = belt.Add<SplineController>(std::move(routes)), .beltRenderer = track});
}

}  // namespace tindrel
