/*
 * Checks the geometry of the packaged belt shapes and the refusal of faulty input. Lap turns a
 * loop of markers into points with their distance from the start, and the distances at which it
 * leaves the fire zone and each lane's trigger give the order in which a row meets them. The other
 * tests spoil a shape, a level or the JSON and look for the reason in the DataError.
 */
#include "data/belt_shape.h"

#include <glm/glm.hpp>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "data/json_reader.h"
#include "data/level_file.h"
#include "engine/core/assets.h"

namespace tindrel {
namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

BeltShapes Packaged() {
    return BeltShapes::Read(Assets::PackagedFolder() / "data/belts.json");
}

/// A walk round the loop's markers in small steps, noting where it is inside each zone.
struct Lap {
    explicit Lap(const BeltShape& shape) {
        constexpr int STEPS = 20;
        // The modulo joins the last marker to the first. Each side gives 20 points without its
        // end, which the next side adds: from (0,0) to (1,0) they stand at x 0, 0.05 and so on to
        // 0.95.
        for (size_t index = 0; index < shape.markers.size(); ++index) {
            const glm::vec2 from = shape.markers[index];
            const glm::vec2 to = shape.markers[(index + 1) % shape.markers.size()];
            for (int step = 0; step < STEPS; ++step) {
                points.emplace_back(length, glm::mix(from, to, static_cast<float>(step) / STEPS));
                length += glm::distance(from, to) / STEPS;
            }
        }
    }

    /// The distances from the start at which the walk leaves the zone.
    std::vector<float> Exits(const BeltZone& zone) const {
        std::vector<float> exits;
        bool wasInside = false;
        for (const auto& [distance, point] : points) {
            // Strictly inside, so a point on the zone's edge is already out.
            const bool isInside = glm::all(glm::lessThan(glm::abs(point - zone.center), zone.size / 2.0f));
            if (wasInside && !isInside) exits.push_back(distance);
            wasInside = isInside;
        }
        return exits;
    }

    std::vector<std::pair<float, glm::vec2>> points;
    float length = 0;
};

TEST(BeltShapeTest, EveryShapeFitsItsRowsAndPassesItsZonesInOrder) {
    const BeltShapes belts = Packaged();
    for (const BeltShape& shape : belts.shapes) {
        SCOPED_TRACE(shape.name);
        const Lap lap(shape);
        // The rows fill the loop without a gap: 80 rows need a length of 80 times SIZE_BALL,
        // within 0.08.
        EXPECT_NEAR(lap.length / static_cast<float>(shape.mainRows), Configs::SIZE_BALL, 0.001f);
        EXPECT_GT(shape.markers[1].x, shape.markers[0].x) << "rows pass the deck toward the left of the screen";

        const std::vector<float> fired = lap.Exits(shape.fireZone);
        ASSERT_EQ(fired.size(), 1u);
        float previous = fired[0];
        for (const BeltLane& lane : shape.lanes) {
            const std::vector<float> refilled = lap.Exits(lane.trigger);
            ASSERT_EQ(refilled.size(), 1u);
            // Lanes are listed in the order the loop passes them, each trigger left more than 0.6
            // after the zone before it.
            EXPECT_GT(refilled[0], previous + 0.6f);
            previous = refilled[0];
            EXPECT_LT(glm::distance(lane.markers.front(), lane.trigger.center), 0.2f);
            EXPECT_GT(std::abs(lane.markers.back().x), 2.2f) << "the far end is off a tablet's screen";
        }
    }
}

TEST(BeltShapeTest, ALevelNeedsAKnownShapeWithEnoughLanes) {
    BeltShapes belts = Packaged();
    belts.shapes[0].lanes.pop_back();
    LevelFile level{.belt = "knot", .data = {.CountSideRows = {10, 10}}};
    // The level is captured by reference, so the second call sees the belt name set in between.
    const auto find = [&] { belts.For(level, "Level07.json"); };

    EXPECT_THAT(find, ThrowsMessage<DataError>(HasSubstr("Level07.json: the belt shape \"knot\" is unknown")));
    level.belt = belts.shapes[0].name;
    EXPECT_THAT(find, ThrowsMessage<DataError>(HasSubstr("too few lanes")));
}

TEST(BeltShapeTest, RefusesALoopThatCannotCarryRows) {
    // 1e300 is valid JSON and fits a double, but not a float.
    for (const auto& [markers, reason] :
         {std::pair("[0,0], [1,0]", "at least 3"), std::pair("[0,0], [0,0], [0,0]", "markers[1] stands on"),
          std::pair("[0,0], [1,0], [1e300,1]", "markers[2][0] must be a number")}) {
        const std::string text =
            std::string(R"({"belts": [{"name": "a", "mainRows": 80, "markers": [)") + markers + "]}]}";
        EXPECT_THAT([&text] { BeltShapes::Read(JsonReader::Parse(text, "belts.json")); },
                    ThrowsMessage<DataError>(HasSubstr(reason)));
    }
}

}  // namespace
}  // namespace tindrel
