/*
 * Reads belt shapes from JSON, checks them, and finds the one that a level names. Reading works
 * from the inside out: points make markers and zones, these make a shape, and a shape joins the
 * list once its name proves new. A fault is reported on the JSON entry where it was found, while a
 * mismatch between level and shape is reported against the level's file.
 */
#include "data/belt_shape.h"

#include <algorithm>

#include <fmt/format.h>
#include <glm/geometric.hpp>

#include "data/json_reader.h"
#include "data/level_file.h"

namespace tindrel {
namespace {

constexpr float MAX_COORDINATE = 10.0f;
// Serves both as the least distance between neighbouring markers and as the least side of a zone.
constexpr float MIN_EXTENT = 0.01f;
constexpr size_t MAX_MARKERS = 200;

// `min` bounds both numbers. Positions may run from -10 to 10, whereas ReadZone passes MIN_EXTENT
// for a size, which keeps it from 0.01 to 10.
glm::vec2 ReadPoint(const JsonReader& value, float min = -MAX_COORDINATE) {
    const std::vector<JsonReader> numbers = value.Items(2, 2);
    return {numbers[0].Float(min, MAX_COORDINATE), numbers[1].Float(min, MAX_COORDINATE)};
}

std::vector<glm::vec2> ReadMarkers(const JsonReader& list, size_t minCount) {
    std::vector<glm::vec2> markers;
    for (const JsonReader& entry : list.Items(minCount, MAX_MARKERS)) {
        const glm::vec2 marker = ReadPoint(entry);
        if (!markers.empty() && glm::distance(marker, markers.back()) < MIN_EXTENT)
            entry.Fail("stands on the marker before it");
        markers.push_back(marker);
    }
    return markers;
}

BeltZone ReadZone(const JsonReader& value) {
    return {ReadPoint(value.Field("center")), ReadPoint(value.Field("size"), MIN_EXTENT)};
}

BeltShape ReadShape(const JsonReader& entry) {
    entry.AllowOnly({"name", "mainRows", "markers", "fireZone", "lanes"});
    BeltShape shape{.name = entry.Field("name").Text(),
                    .mainRows = entry.Field("mainRows").Int(1, LevelFile::MAX_MAIN_ROWS),
                    .markers = ReadMarkers(entry.Field("markers"), 3),
                    .fireZone = ReadZone(entry.Field("fireZone"))};
    if (shape.mainRows % Configs::MAX_BLOCK_ROW_IN_GROUP != 0)
        entry.Field("mainRows").Fail("must be a whole number of colour groups");
    // A shape without lanes is valid. A lane is an open curve and needs two markers, where the
    // closed loop needs three.
    for (const JsonReader& lane : entry.OptionalItems("lanes", LevelFile::MAX_LANES)) {
        shape.lanes.push_back({ReadMarkers(lane.Field("markers"), 2), ReadZone(lane.Field("trigger"))});
    }
    return shape;
}

}  // namespace

BeltShapes BeltShapes::Read(const std::filesystem::path& file) {
    return Read(JsonReader::Open(file));
}

BeltShapes BeltShapes::Read(const JsonReader& root) {
    BeltShapes belts;
    for (const JsonReader& entry : root.Field("belts").Items(1)) {
        BeltShape shape = ReadShape(entry);
        // Must come before the push, or the shape would find itself.
        if (belts.Find(shape.name)) entry.Fail("repeats the name of an earlier shape");
        belts.shapes.push_back(std::move(shape));
    }
    return belts;
}

// The pointer leads into `shapes`, so adding or removing shapes can invalidate it.
const BeltShape* BeltShapes::Find(std::string_view name) const {
    const auto found = std::ranges::find(shapes, name, &BeltShape::name);
    return found == shapes.end() ? nullptr : &*found;
}

const BeltShape& BeltShapes::For(const LevelFile& level, const std::string& levelFile) const {
    const BeltShape* shape = Find(level.belt);
    if (!shape) throw DataError(levelFile, fmt::format("the belt shape \"{}\" is unknown", level.belt));
    // Spare lanes are fine: a shape with two lanes serves levels with none, one or two side rows,
    // and a third side row throws.
    if (shape->lanes.size() < level.data.CountSideRows.size()) {
        throw DataError(levelFile, fmt::format("the belt shape \"{}\" has too few lanes", level.belt));
    }
    return *shape;
}

}  // namespace tindrel
