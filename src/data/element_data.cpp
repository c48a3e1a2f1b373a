#include "data/element_data.h"

#include <algorithm>

#include "data/json_reader.h"
#include "engine/core/assets.h"
#include "engine/core/log.h"

namespace tindrel {
namespace {

constexpr char FILE_NAME[] = "data/previews.json";

TutorialFilter ReadFilter(const JsonReader& entry) {
    entry.AllowOnly({"level", "id"});
    return {.Id = entry.Field("id").Int(), .Name = entry.Field("level").Text()};
}

ElementData::DataProgression ReadElement(const JsonReader& entry) {
    entry.AllowOnly({"id", "element", "title", "picture", "alternative"});
    const JsonReader picture = entry.Field("picture");
    return {.Element = entry.Field("element").Enum<Configs::ELEMENT>(),
            .Title = entry.Field("title").Text(),
            .Preview = Picture(picture.Text()),
            .Preview_Ab_Test = Picture(entry.OptionalField("alternative").value_or(picture).Text()),
            .LevelUnlock = entry.Field("id").Int()};
}

}  // namespace

int TutorialDataFilter::GetIdByName(std::string_view name) const {
    const auto row = std::ranges::find(TutorialFilters, name, &TutorialFilter::Name);
    return row == TutorialFilters.end() ? NO_ID : row->Id;
}

Previews Previews::Read(const JsonReader& root) {
    root.AllowOnly({"levels", "elements"});
    Previews previews;
    for (const JsonReader& row : root.Field("levels").Items())
        previews.filter.TutorialFilters.push_back(ReadFilter(row));
    for (const JsonReader& row : root.Field("elements").Items()) previews.elements.Data.push_back(ReadElement(row));
    return previews;
}

Previews Previews::Load() {
    try {
        if (const auto text = Assets::Read(FILE_NAME)) return Read(JsonReader::Parse(*text, FILE_NAME));
    } catch (const DataError& error) {
        Log::Error("{}", error.what());
    }
    return {};
}

}  // namespace tindrel
