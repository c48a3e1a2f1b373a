/*
 * Plays level files through the whole game and checks what is built from them against the parsed
 * file. Play puts the text in the first level's place and launches, after which Level and Grid
 * reach the running level through the game controller, so they are for use after Play. The sample
 * level is held twice, as the text that is played and as the parsed file that gives the expected
 * cells, kinds, shooter count and solution. The last test skips Play and asks the catalogue for
 * files that must be refused.
 */
#include "content/level/level_template.h"

#include "content/board/board_layout.h"
#include "content/board/element_templates.h"
#include "engine/core/assets.h"
#include "engine/physics/physics.h"
#include "engine/render/bitmap.h"
#include "engine/render/camera.h"
#include "engine/scene/catalogue.h"
#include "engine/scene/world.h"
#include "gameplay/board/grid_controller.h"
#include "gameplay/board/grid_element.h"
#include "gameplay/flow/game_controller.h"
#include "gameplay/flow/level_controller.h"
#include "support/game_fixture.h"

namespace tindrel {
namespace {

using testing::IsEmpty;

class LevelTemplateTest : public GameFixture {
protected:
    /// Starts the game on that level.
    void Play(const std::string& text) {
        assets.Write("levels/Level01.json", text);
        Run("launch\n until playing");
    }

    static LevelController& Level() { return *GameController::Instance()->CurrentLevel(); }
    static GridController& Grid() { return *Level().GridController(); }

    // Declared before the parsed file, which is made from it: members are initialised in the order
    // of their declaration.
    const std::string everyKind = ReadFile(TINDREL_TEST_DIR "/content/every_kind.json").value();
    const LevelFile file = ParseLevelFile(everyKind, "every_kind.json");
};

TEST_F(LevelTemplateTest, GridFollowsTheFilesListing) {
    Play(everyKind);

    std::vector<Cell> listed;
    std::vector<Cell> built;
    for (const LevelElement& element : ListElements(file)) listed.push_back(element.cell);
    // The lists are compared whole, so a different order fails just as a missing cell does.
    for (const GridElement* element : Grid().GridElements)
        built.push_back({element->gridData.row, element->gridData.column});
    EXPECT_EQ(built, listed);
    for (const LevelElement& element : ListElements(file)) {
        EXPECT_EQ(Grid().ElementAt(element.ToGridData())->Kind(), element.kind) << ToString(element.kind);
    }
    EXPECT_EQ(Level().Shooters().size(), file.ShooterColors().size());
    EXPECT_EQ(Level().Self().Get<RecordedSolution>()->Taps, file.solution);
}

TEST_F(LevelTemplateTest, TapAnywhereOnACellFindsItsElement) {
    Play(everyKind);

    const Camera& camera = *Camera::Main();
    for (const LevelElement& element : file.elements) {
        const GridElement* expected = Grid().ElementAt(element.ToGridData());
        // 0.4 of a cell from the centre is four fifths of the way to its edge, so the taps land
        // near the corners but still inside the cell.
        for (const Vec2 corner : {Vec2(-1, -1), Vec2(-1, 1), Vec2(1, -1), Vec2(1, 1)}) {
            const Vec2 offset = corner * CELL_SIZE * 0.4f;
            const Vec2 tap = camera.WorldToScreen(expected->Self().Position() + Vec3(offset.x, 0, offset.y));
            const auto hit = Physics::Raycast(camera.ScreenRay(tap));
            ASSERT_TRUE(hit) << expected->Self().Name;
            EXPECT_EQ(hit->collider->Self().GetInParents<GridElement>(), expected) << expected->Self().Name;
        }
    }
}

// A missing picture is logged as an error when it is first measured or drawn.
TEST_F(LevelTemplateTest, EveryKindOpensInPlayAndEveryPictureExists) {
    // A kind absent from the sample would otherwise go untested below without a failure.
    for (const ElementKindRow& row : ElementKinds()) {
        EXPECT_GT(std::ranges::count(file.elements, row.kind, &LevelElement::kind), 0) << row.name << " is not drawn";
    }
    Play(everyKind);
    Instantiate([](Node& root) { BuildUnBoxShooter(root, {.color = Configs::COLOR::RED, .count = 4}); });
    EXPECT_TRUE(Catalogue::Get().Instantiate("Element/Key"));
    EXPECT_TRUE(Catalogue::Get().Instantiate("Element/Lock"));

    for (const Cell tap : file.solution) {
        Game().Capture();
        // A Ref and not a plain pointer, because the wait below ends when it turns empty, once the
        // shooter's element is gone.
        const Ref<GridElement> tapped = Grid().ElementAt({tap.row, tap.column});
        Game().Tap(Camera::Main()->WorldToScreen(tapped->Self().Position()));
        ASSERT_FALSE(tapped->IsOnBoard()) << tapped->Self().Name;
        Game().Capture();
        Game().Await([&tapped] { return !tapped; }, "the shooter to finish");
    }
    EXPECT_THAT(loggedErrors, IsEmpty());
}

TEST_F(LevelTemplateTest, LargestBoardStaysClearOfTheEdgesAndTheBoosters) {
    options.size = {540, 960};
    Play(R"({"belt": "button", "mainRows": 40, "laneRows": [], "groups": ["Re Re Re Re"], "board": [
        "Re .. .. .. .. .. .. ..", ".. .. .. .. .. .. .. ..", ".. .. .. .. .. .. .. ..", ".. .. .. .. .. .. .. ..",
        ".. .. .. .. .. .. .. ..", ".. .. .. .. .. .. .. ..", ".. .. .. .. .. .. .. ..", ".. .. .. .. .. .. .. Re"]})");

    // The last cell's outer corner, half a cell from its centre both ways. It must stay left of
    // the screen's right edge at 540 and more than 130 above the bottom, as screen y counts up.
    const Vec3 corner = Grid().ElementAt({7, 7})->Self().Position() + Vec3(-CELL_SIZE.x, 0, CELL_SIZE.y) / 2.0f;
    const Vec2 seen = Camera::Main()->WorldToScreen(corner);
    EXPECT_LT(seen.x, 540);
    EXPECT_GT(seen.y, 130);
}

TEST_F(LevelTemplateTest, RefusedFileIsLoggedAndBuildsNothing) {
    // The groups call for Gr while the board holds only Re.
    assets.Write("levels/Unbalanced.json",
                 R"({"belt": "button", "board": ["Re"], "mainRows": 20, "laneRows": [], "groups": ["Re Gr"]})");
    assets.Write("levels/NoBelt.json",
                 R"({"belt": "pretzel", "board": ["Re"], "mainRows": 20, "laneRows": [], "groups": ["Re Re"]})");
    Run("launch");

    for (const std::string name : {"Unbalanced", "NoBelt"}) {
        EXPECT_EQ(Catalogue::Get().Instantiate(name), nullptr);
        EXPECT_EQ(Logged("Asset \"levels/" + name + ".json\" "), 1) << name;
    }
    EXPECT_EQ(Logged("pretzel"), 1);
}

}  // namespace
}  // namespace tindrel
