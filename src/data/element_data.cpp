/*
 * Turns the previews JSON into two lists: rows that give a level's name an id, and elements that
 * answer to such ids with a picture. Loading hands the reader to `ReadDataFile`, which catches its
 * `DataError`. Rows are not read with `ReadEachEntry`, so one bad row costs the whole file and
 * leaves both lists empty.
 */
#include "data/element_data.h"

#include <algorithm>

#include "data/data_file.h"

namespace tindrel {
namespace {

TutorialFilter ReadFilter(const JsonReader& entry) {
    entry.AllowOnly({"level", "id"});
    return {.Id = entry.Field("id").Int(), .Name = entry.Field("level").Text()};
}

ElementData::DataProgression ReadElement(const JsonReader& entry) {
    entry.AllowOnly({"id", "element", "title", "picture", "alternative"});
    const JsonReader picture = entry.Field("picture");
    // The alternative picture falls back to the ordinary one, so an entry without "alternative"
    // shows the same picture in both looks.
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
    return ReadDataFile<Previews>("data/previews.json").value_or(Previews{});
}

}  // namespace tindrel
