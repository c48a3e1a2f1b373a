/*
 * Checks how a grid of cell types becomes board objects, how colours are dealt to them and how the
 * level's list of shooters is made. The fixture gives the tool a template for each kind but the
 * tunnel; the tests then edit the cells, call Generate and look at the objects through the grid's
 * list. That list has no gaps: after an empty cell, indices fall behind the cell numbers.
 */
#include "tools/grid_points_editor_only.h"

#include "content/board/element_templates.h"
#include "content/scenes/main_scene.h"
#include "gameplay/board/grid_controller.h"
#include "gameplay/board/grid_element.h"
#include "gameplay/flow/level_controller.h"
#include "gameplay/shooter/shooter_controller.h"
#include "support/engine_fixture.h"
#include "support/near.h"

namespace tindrel {
namespace {

using CellType = GridPointsEditorOnly::CellType;
using Configs::COLOR;
using testing::ElementsAre;

class GridPointsTest : public EngineFixture {
protected:
    GridPointsTest() {
        Instantiate([](Node& stage) { BuildLevelStage(stage); });
        root.SetActive(false);
        points.gridController = grid;
        points.levelController = level;
        // The tunnel would need a queue.
        for (const ElementKindRow& row : ElementKinds()) {
            if (row.kind == ElementKind::TUNNEL) continue;
            const ElementKind kind = row.kind;
            const CellType type = GridPointsEditorOnly::CellTypeOf(row.kind);
            const LevelElement element{.kind = kind, .color = COLOR::GRAY, .chainColor = COLOR::GRAY};
            // Captures the element by value, since the template runs after this loop's variable is
            // gone.
            points.templates[type] = [element](Node& node) { BuildElement(node, element); };
        }
    }

    Node& Object(std::size_t index) { return grid.GridElements.at(index)->Self(); }

    void GenerateRow(std::vector<CellType> cells) {
        points.rows = 1;
        points.cols = static_cast<int>(cells.size());
        points.cells = std::move(cells);
        points.Generate();
    }

    std::vector<std::string> Names() {
        std::vector<std::string> names;
        for (const GridElement* element : grid.GridElements) names.push_back(element->Self().Name);
        return names;
    }

    // These four are initialised in this order before the constructor's body: root must exist
    // before the components are added to it.
    Node& root = NewNode();
    GridController& grid = root.Add<GridController>(GridController::Parts{});
    LevelController& level = root.Add<LevelController>(LevelController::Parts{});
    GridPointsEditorOnly& points = root.Add<GridPointsEditorOnly>();
};

TEST(CellTypeTest, EachKindHasACellOfItsOwnAndEveryOtherCellIsEmpty) {
    std::map<CellType, std::string_view> madeBy;
    for (const ElementKindRow& row : ElementKinds()) {
        const CellType type = GridPointsEditorOnly::CellTypeOf(row.kind);
        EXPECT_NE(type, CellType::Empty) << row.name << " is made by an empty cell";
        // On a clash emplace leaves the first entry in place, so taken names the kind that already
        // had this cell.
        const auto [taken, isNew] = madeBy.emplace(type, row.name);
        EXPECT_TRUE(isNew) << row.name << " and " << taken->second << " are both made by " << ToString(type);
    }
    EXPECT_EQ(madeBy.size() + 1, EnumNames(CellType{}).size()) << "a cell besides Empty makes no kind";
}

TEST_F(GridPointsTest, GeneratingAgainKeepsReplacesAndRemovesObjects) {
    points.Generate();
    EXPECT_EQ(Object(0).Name, "Shooter_r5_c5");
    EXPECT_EQ(Object(24).Name, "Shooter_r1_c1");

    const Ref<Node> kept = Object(0);
    points.cells[7] = CellType::Wall;
    points.cells[8] = CellType::Tunel;  // It has no template here.
    points.cells[23] = CellType::Empty;
    points.Generate();
    EXPECT_EQ(&Object(0), kept.Get());
    // A kept object is renamed by row and column counted from zero, while a new one counts down
    // from 5.
    EXPECT_EQ(Object(0).Name, "Shooter_r0_c0");
    EXPECT_EQ(Object(7).Name, "Wall_7");
    // Cell 8 is row 1, column 3, so r4_c2 (5 - 1, 5 - 3) is the name from the first pass: without
    // a template the old object stays.
    EXPECT_EQ(Object(8).Name, "Shooter_r4_c2");
    EXPECT_EQ(Object(23).Name, "Shooter_r4_c4");
    EXPECT_EQ(root.Children().size(), 24);
}

TEST_F(GridPointsTest, ASmallerGridLeavesNoObjectBehind) {
    points.Generate();
    points.rows = 2;
    points.Generate();
    EXPECT_EQ(root.Children().size(), 10);

    points.rows = 0;
    points.EnsureSize();
    EXPECT_EQ(points.cells.size(), 5);
    EXPECT_EQ(points.GetCell(-1, 0), CellType::Shooter);
}

TEST_F(GridPointsTest, PivotPlaneAndSpacingPlaceTheCells) {
    using enum GridPointsEditorOnly::Pivot;
    points.rows = 2;
    points.cols = 3;
    points.rowSpacing = 4;
    // The grid spans 2 across and 4 deep: two column steps of 1 and one row step of 4. Center
    // moves the first cell back by half of each, to (-1, 0, 2).
    const std::map<GridPointsEditorOnly::Pivot, Vec3> firstCells{
        {TopLeft, {0, 0, 0}}, {TopRight, {-2, 0, 0}}, {Center, {-1, 0, 2}}, {BottomRight, {-2, 0, 4}}};
    for (const auto& [pivot, first] : firstCells) {
        points.pivot = pivot;
        points.Generate();
        EXPECT_THAT(Object(0).LocalPosition(), IsNear(first));
        EXPECT_THAT(Object(5).LocalPosition(), IsNear(first + Vec3(2, 0, -4)));
    }

    points.plane = GridPointsEditorOnly::Plane::XY;
    points.snapPositionOnGenerate = false;
    points.cells[1] = CellType::Wall;
    points.Generate();
    // With snapping off, the kept object stays where BottomRight put it; the new wall is placed in
    // the XY plane, one column on: -2 + 1 = -1.
    EXPECT_THAT(Object(0).LocalPosition(), IsNear(Vec3(-2, 0, 4)));
    EXPECT_THAT(Object(1).LocalPosition(), IsNear(Vec3(-1, 4, 0)));
}

TEST_F(GridPointsTest, ColoursAreDealtRoundThePaletteAndShuffled) {
    GenerateRow(std::vector(15, CellType::Shooter));
    // An empty list falls back on the default 13 colours, so 15 shooters get each once and two of
    // them again.
    points.availableColors.clear();
    points.ShuffleAndAssignColors();

    std::vector<COLOR> dealt;
    for (const GridElement* element : grid.GridElements) {
        dealt.push_back(element->Shooter()->Color());
        EXPECT_EQ(element->gridData.shooterData->color, dealt.back());
    }
    std::vector<COLOR> inOrder = GridPointsEditorOnly::DefaultColors();
    inOrder.insert(inOrder.end(), {COLOR::YELLOW, COLOR::COBALT_BLUE});
    EXPECT_THAT(dealt, testing::UnorderedElementsAreArray(inOrder));
    EXPECT_NE(dealt, inOrder);
}

TEST_F(GridPointsTest, DealingNamesEachKindAndLeavesARainbowUndyed) {
    using enum GridPointsEditorOnly::CellType;
    GenerateRow({RainBow, BlindShooter, IceShooter, Shooter, BlockShooter, Chain, ZipShooter, Wall});
    points.availableColors = {COLOR::RED};
    points.shuffleColors = false;
    points.ShuffleAndAssignColors();
    EXPECT_EQ(Object(0).Name, "RainBow_r5_c5");

    points.shuffleColors = true;
    points.ShuffleAndAssignColors();
    // The last two get no colour in their names, which still show the countdown from 5 going below
    // zero: column 6 gives 5 - 6 = -1.
    EXPECT_THAT(Names(), ElementsAre("RainbowShooter_ RED", "Hidden_ _RED", "Ice _RED", "Shooter_ RED", "Block RED",
                                     "ChainShooter_ RED", "ZipShooter_r5_c-1", "Wall_r5_c-2"));
    EXPECT_EQ(grid.GridElements[0]->gridData.shooterData->color, COLOR::RED);
    // The colour goes into the rainbow's data, but its shooter keeps the grey of its template.
    EXPECT_EQ(grid.GridElements[0]->Shooter()->Color(), COLOR::GRAY);
}

TEST_F(GridPointsTest, TheShooterListIsRebuiltBackwardAndClearedWithTheBoard) {
    GenerateRow({CellType::Shooter, CellType::Wall, CellType::IceShooter});
    points.RebuildLevelShooters();
    // The second call must replace the list: appending would make 4 shooters instead of 2.
    points.RebuildLevelShooters();
    ASSERT_EQ(level.Shooters().size(), 2);
    // The walk goes from the last cell to the first and skips the wall, so cell 2 comes first.
    EXPECT_EQ(&level.Shooters()[0]->Self(), &Object(2));

    points.Clear();
    EXPECT_TRUE(level.Shooters().empty());
    EXPECT_TRUE(grid.GridElements.empty());
    EXPECT_TRUE(root.Children().empty());
    EXPECT_EQ(points.GetCell(0, 1), CellType::Wall);
}

}  // namespace
}  // namespace tindrel
