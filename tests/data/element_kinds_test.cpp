#include "data/element_kinds.h"

#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include <fmt/format.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "data/level_notation.h"
#include "engine/core/assets.h"
#include "engine/core/per_run.h"
#include "engine/core/temporary_folder.h"
#include "engine/render/bitmap.h"
#include "engine/render/picture.h"
#include "support/docs_table.h"

namespace tindrel {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

/// Each kind whose brush picture does not load as the editor loads it for the brush's tile, drawn to a bitmap, or
/// draws nothing there, with the file it names. From the assets in use.
std::vector<std::string> BrushesThatDoNotLoad() {
    constexpr int TILE_PIXELS = 88;
    std::vector<std::string> faults;
    for (const ElementKindRow& row : ElementKinds()) {
        const Picture picture = row.brush.picture;
        if (!picture.Rasterize(glm::ivec2(TILE_PIXELS)).InkBounds()) {
            faults.push_back(fmt::format("{} shows art/{}.svg", row.name, picture.Name()));
        }
    }
    return faults;
}

TEST(ElementKindsTest, EveryKindHasOneRowThatTheToolsCanOffer) {
    std::set<std::string_view> names;
    std::set<std::string> labels;
    for (const ElementKindRow& row : ElementKinds()) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(&RowOf(row.kind), &row);
        EXPECT_EQ(ParseEnum<ElementKind>(row.name), row.kind);
        EXPECT_TRUE(names.insert(row.name).second);
        EXPECT_TRUE(labels.insert(row.brush.label).second);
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

    // The editor would draw an empty tile, and say nothing.
    const RunStorage run;
    const Assets assets({Assets::PackagedFolder()});
    EXPECT_THAT(BrushesThatDoNotLoad(), IsEmpty()) << "the brush picture of each of these does not load";
}

TEST(ElementKindsTest, ABrushPictureThatIsNoSvgOrDrawsNothingIsNamedWithItsKind) {
    TemporaryFolder art;
    art.Write(fmt::format("art/{}.svg", RowOf(ElementKind::BOX).brush.picture), "");
    art.Write(fmt::format("art/{}.svg", RowOf(ElementKind::ZIP).brush.picture), "\x89PNG\r\n\x1a\n");
    art.Write(fmt::format("art/{}.svg", RowOf(ElementKind::ICE).brush.picture),
              R"(<svg xmlns="http://www.w3.org/2000/svg" width="88" height="88" viewBox="0 0 88 88"></svg>)");
    const RunStorage run;
    const Assets assets({art.Path(), Assets::PackagedFolder()});
    EXPECT_THAT(BrushesThatDoNotLoad(),
                ElementsAre(fmt::format("ice shows art/{}.svg", RowOf(ElementKind::ICE).brush.picture),
                            fmt::format("box shows art/{}.svg", RowOf(ElementKind::BOX).brush.picture),
                            fmt::format("zip shows art/{}.svg", RowOf(ElementKind::ZIP).brush.picture)));
}

/// The kinds that a table of words shows, each by a row of its own: one whose first cell holds words of that kind
/// alone, an empty cell aside. A row that mixes kinds shows none of them. Each kind comes once for each of its rows.
std::multiset<std::string_view> KindsShownBy(const std::vector<std::vector<std::string>>& rows) {
    std::multiset<std::string_view> kinds;
    for (const std::vector<std::string>& cell : rows) {
        std::set<std::string_view> ofCell;
        for (const std::string& word : cell) {
            if (word == LevelNotation::EMPTY_CELL) continue;
            const std::optional<LevelElement> element = LevelNotation::ParseElement(word);
            EXPECT_TRUE(element) << "docs/level-format.md shows " << word << ", which the notation does not read";
            if (element) ofCell.insert(ToString(element->kind));
        }
        if (ofCell.size() == 1) kinds.insert(*ofCell.begin());
    }
    return kinds;
}

TEST(ElementKindsTest, TheDocsShowAWordOfEveryKindInOneRow) {
    const std::multiset<std::string_view> documented =
        KindsShownBy(FirstCellWordsOfDoc("docs/level-format.md", "Words of the board"));
    for (const ElementKindRow& row : ElementKinds()) {
        EXPECT_EQ(documented.count(row.name), 1)
            << "docs/level-format.md should show one row of " << row.name << " alone under \"Words of the board\"";
    }
}

// A row hidden in a comment, set in a fenced block, sharing its first cell with another kind's word, saying nothing
// past its words or standing under another heading shows nothing; one under a lower heading of the section counts.
TEST(ElementKindsTest, AKindIsShownOnlyByARowOfItsOwnAsTheDocRenders) {
    constexpr std::string_view DOC = R"(## Words of the board

| word | |
|---|---|
| `..` `##` | an empty cell; a wall |
| `Re:zip=open` `Re:zip=shut` | a bag that opens or shuts on every tap |
| `Re:ice=50` `Re:box=5` | thaws after 50 bullets, or opens after 5 shooters |
| `Re:chain=Gr` | |
<!-- | `Re:hidden` | shows its colour when a neighbour leaves | -->

```
| `Re:rainbow` | shows its colour only once it is chosen |
```

### Tunnels

| word | |
|---|---|
| `up:Re,Gr` | a tunnel and its queue |

# Elsewhere

| word | |
|---|---|
| `Re:box=5` | opens after 5 shooters have been chosen |

Also elsewhere
--------------

| word | |
|---|---|
| `Re:ice=50` | thaws after 50 bullets have been fired |
)";
    EXPECT_THAT(KindsShownBy(FirstCellWords(DOC, "Words of the board")), ElementsAre("tunnel", "wall", "zip"));
}

}  // namespace
}  // namespace tindrel
