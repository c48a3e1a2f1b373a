#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

namespace tindrel {

class JsonReader;
struct LevelFile;

/// The world position of a point of a belt's ground plan.
inline glm::vec3 OnGround(glm::vec2 point) {
    return {point.x, 0, point.y};
}

/// An axis-aligned trigger volume seen from above, centred on the loop. Its height is the builder's choice.
struct BeltZone {
    bool operator==(const BeltZone&) const = default;

    glm::vec2 center{};
    glm::vec2 size{};
};

struct BeltLane {
    bool operator==(const BeltLane&) const = default;

    /// An open curve, already in order: from the front (t = 0) at the loop's outer rim to the far end off the screen.
    std::vector<glm::vec2> markers;
    /// The stretch of the loop on which this lane refills emptied rows.
    BeltZone trigger;
};

/// The ground plan of a belt. Every `vec2` is a world (x, z): +x is screen left and -z is screen up.
///
/// A curve has a cubic Bezier knot on each marker, with the tangent `TANGENT_SCALE` * (next - previous) / 2.
struct BeltShape {
    static constexpr float TANGENT_SCALE = 0.35f;

    bool operator==(const BeltShape&) const = default;

    std::string name;
    /// The rows that fill the loop at their usual spacing.
    int mainRows = 0;
    /// The closed main loop, in the order of travel.
    std::vector<glm::vec2> markers;
    BeltZone fireZone;
    /// Lane 0 is the first one downstream of the firing zone. A level may use only the first, or none.
    std::vector<BeltLane> lanes;
};

/// The belt shapes that levels can name: assets/data/belts.json. Reading throws a `DataError`.
struct BeltShapes {
    static BeltShapes Read(const std::filesystem::path& file);
    static BeltShapes Read(const JsonReader& root);

    /// To the millimetre. Shapes that could not be read back throw a `DataError`, and leave the file as it was.
    void Write(const std::filesystem::path& file) const;

    const BeltShape* Find(std::string_view name) const;
    /// The level's shape. Throws a `DataError` for `levelFile` when it is unknown or has too few lanes.
    const BeltShape& For(const LevelFile& level, const std::string& levelFile) const;

    std::vector<BeltShape> shapes;
};

}  // namespace tindrel
