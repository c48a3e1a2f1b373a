#include "data/element_kinds.h"

#include <filesystem>
#include <set>
#include <stdexcept>
#include <string>

#include <gtest/gtest.h>

#include "data/level_notation.h"
#include "engine/core/assets.h"
#include "support/docs_table.h"

namespace tindrel {
namespace {

TEST(ElementKindsTest, EveryKindHasOneRowThatTheToolsCanOffer) {
    std::set<std::string_view> names;
    std::set<std::string> labels;
    for (const ElementKindRow& row : ElementKinds()) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(&RowOf(row.kind), &row);
        EXPECT_EQ(ParseEnum<ElementKind>(row.name), row.kind);
        EXPECT_TRUE(names.insert(row.name).second);
        EXPECT_TRUE(labels.insert(row.brush.label).second);
        // The editor would draw an empty tile, and say nothing.
        const std::filesystem::path picture = std::string("art/") + row.brush.picture + ".svg";
        EXPECT_TRUE(std::filesystem::exists(Assets::PackagedFolder() / picture))
            << "the brush of " << row.name << " shows " << picture << ", which does not exist";
        // Whatever has no colour can be no end of a tie.
        if (!row.isShooter) {
            EXPECT_FALSE(row.takesTies);
        }
        if (row.setting == KindSetting::COUNT) {
            EXPECT_NE(std::string(row.countCaption), "");
            EXPECT_GT(row.newCount, 0);
            EXPECT_GT(row.countStep, 0);
        }
    }
    EXPECT_THROW(RowOf(static_cast<ElementKind>(ElementKinds().size())), std::logic_error);
}

/// The kinds of the words in the first column of the table under "Words of the board".
std::set<std::string_view> KindsInTheDocs() {
    std::set<std::string_view> kinds;
    for (const std::string& word : FirstColumnWords("docs/level-format.md", "Words of the board")) {
        if (word == LevelNotation::EMPTY_CELL) continue;
        const std::optional<LevelElement> element = LevelNotation::ParseElement(word);
        EXPECT_TRUE(element) << "docs/level-format.md shows " << word << ", which the notation does not read";
        if (element) kinds.insert(ToString(element->kind));
    }
    return kinds;
}

TEST(ElementKindsTest, TheDocsShowAWordOfEveryKind) {
    const std::set<std::string_view> documented = KindsInTheDocs();
    for (const ElementKindRow& row : ElementKinds()) {
        EXPECT_TRUE(documented.contains(row.name))
            << "docs/level-format.md shows no word of " << row.name << " under \"Words of the board\"";
    }
}

}  // namespace
}  // namespace tindrel
