/*
 * Turns belt shapes into hand-laid-out JSON text, proves that the text can be read back, and then
 * replaces the file. The Format overloads build on each other, from point to zone and marker list
 * to whole shape, and Write joins the results.
 */
#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "data/belt_shape.h"
#include "data/json_reader.h"
#include "data/replace_file.h"

namespace tindrel {
namespace {

constexpr std::size_t MARKERS_PER_LINE = 5;

std::string Format(glm::vec2 point) {
    return fmt::format("[{:.3f}, {:.3f}]", point.x, point.y);
}

std::string Format(const BeltZone& zone) {
    return fmt::format(R"({{"center": {}, "size": [{:.2f}, {:.2f}]}})", Format(zone.center), zone.size.x, zone.size.y);
}

std::string Format(const std::vector<glm::vec2>& markers, std::string_view indent) {
    std::string text = "[";
    for (std::size_t i = 0; i < markers.size(); ++i) {
        if (i > 0) text += ',';
        // Starts a new line before markers 0, 5, 10 and so on, so 12 markers take lines of 5, 5
        // and 2.
        text += i % MARKERS_PER_LINE == 0 ? fmt::format("\n{}  ", indent) : " ";
        text += Format(markers[i]);
    }
    return fmt::format("{}\n{}]", text, indent);
}

std::string Format(const BeltShape& shape) {
    std::vector<std::string> lanes;
    for (const BeltLane& lane : shape.lanes) {
        lanes.push_back(fmt::format(R"(
        {{
          "trigger": {},
          "markers": {}
        }})",
                                    Format(lane.trigger), Format(lane.markers, "          ")));
    }
    // Doubled braces come out as single ones. The name goes through the JSON library, which quotes
    // and escapes it.
    return fmt::format(R"(
    {{
      "name": {},
      "mainRows": {},
      "markers": {},
      "fireZone": {},
      "lanes": [{}
      ]
    }})",
                       nlohmann::json(shape.name).dump(), shape.mainRows, Format(shape.markers, "      "),
                       Format(shape.fireZone), fmt::join(lanes, ","));
}

}  // namespace

void BeltShapes::Write(const std::filesystem::path& file) const {
    std::vector<std::string> entries;
    for (const BeltShape& shape : shapes) entries.push_back(Format(shape));
    const std::string text = fmt::format("{{\n  \"belts\": [{}\n  ]\n}}\n", fmt::join(entries, ","));
    // The result is dropped; the call is there to throw before the file is touched. Rounding alone
    // can spoil a shape: markers at (0, 0) and (0.0072, 0.0072) are 0.0102 apart, but as written
    // they are 0.0099 apart, below the reader's limit of 0.01.
    Read(JsonReader::Parse(text, file.filename().string()));
    ReplaceFile(file, text);
}

}  // namespace tindrel
