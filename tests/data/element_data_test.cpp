/*
 * Checks that the packaged previews cover every element, with pictures that exist and an unlock
 * level the filter knows, and that an unknown element name is refused.
 */
#include "data/element_data.h"

#include <set>

#include <gtest/gtest.h>

#include "data/json_reader.h"
#include "engine/core/assets.h"

namespace tindrel {
namespace {

TEST(PreviewsTest, EveryElementHasAPictureAndALevelThatLeadsToIt) {
    const std::filesystem::path folder = Assets::PackagedFolder();
    const Previews previews = Previews::Read(JsonReader::Open(folder / "data/previews.json"));

    std::set<Configs::ELEMENT> elements;
    for (const auto& row : previews.elements.Data) {
        elements.insert(row.Element);
        EXPECT_EQ(std::ranges::count(previews.filter.TutorialFilters, row.LevelUnlock, &TutorialFilter::Id), 1);
        for (const Picture& picture : {row.Preview, row.Preview_Ab_Test}) {
            EXPECT_TRUE(std::filesystem::exists(folder / "art" / (picture.Name() + ".svg"))) << picture.Name();
        }
    }
    // A set, so an element listed twice cannot make up for one left out.
    EXPECT_EQ(elements.size(), EnumNames(Configs::ELEMENT{}).size());
    EXPECT_EQ(previews.filter.GetIdByName("Level22"), 22);
    // A name without a row gives -1, not an exception.
    EXPECT_EQ(previews.filter.GetIdByName("Level23"), -1);
}

TEST(PreviewsTest, AnUnknownElementIsRefused) {
    const char* text = R"({"levels": [], "elements": [{"id": 1, "element": "FOG", "title": "", "picture": ""}]})";
    EXPECT_THROW(Previews::Read(JsonReader::Parse(text, "previews.json")), DataError);
}

}  // namespace
}  // namespace tindrel
