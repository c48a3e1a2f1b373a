/*
 * Builds a throwaway stage for each command, lets the authoring components change it, and copies
 * the outcome back into the design. The commands on the board go through Bench, which paints the
 * level's elements onto a grid; BuildSpline needs only bare marker nodes. The stage never writes
 * to the design by itself: results arrive through ReadBoard, the list of groups or SetBelt. Each
 * command that succeeds ends with the design settled.
 */
#include "editor/workbench.h"

#include "content/board/board_layout.h"
#include "content/board/element_templates.h"
#include "gameplay/board/grid_controller.h"
#include "gameplay/board/grid_element.h"
#include "gameplay/flow/level_controller.h"
#include "tools/auto_tool.h"
#include "tools/grid_points_editor_only.h"
#include "tools/spline_from_points.h"

namespace tindrel::Workbench {
namespace {

using CellType = GridPointsEditorOnly::CellType;

constexpr int GROUP_ROWS = Configs::MAX_BLOCK_ROW_IN_GROUP;
constexpr std::size_t MIN_LOOP_MARKERS = 3;

/// A node that is switched off, so that nothing built on it comes to life, and that goes with this.
class Scratch {
public:
    // The node exists before this body runs, because its initialiser does. It is switched off
    // before it gets its first component, and that order must stay.
    Scratch() {
        node.SetActive(false);
        node.Add<AutoTool>();
    }
    // A copy would refer to the same node and destroy it a second time.
    Scratch(const Scratch&) = delete;
    Scratch& operator=(const Scratch&) = delete;
    ~Scratch() { node.DestroyNow(); }

    Node& node = World::Get().SceneRoot().AddChild("Workbench");
};

/// A level's board, generated cell by cell.
struct Bench {
    explicit Bench(const LevelFile& file) {
        points.gridController = points.Self().Add<GridController>(GridController::Parts{});
        points.levelController = level;
        level.GetGridControllerAndSetLocalZ();

        // The size must be set before EnsureSize, and the cells emptied before the first Generate,
        // so that painting starts from a bare grid.
        points.rows = file.rows;
        points.cols = file.columns;
        points.colSpacing = CELL_SIZE.x;
        points.rowSpacing = CELL_SIZE.y;
        points.pivot = GridPointsEditorOnly::Pivot::BottomCenter;
        points.EnsureSize();
        std::ranges::fill(points.cells, CellType::Empty);
        points.Generate();
        for (const LevelElement& element : file.elements) Paint(element);
    }

    /// A template stands for a whole kind, so it is given this cell's values just before it is used.
    void Paint(const LevelElement& element) {
        const CellType type = GridPointsEditorOnly::CellTypeOf(element.kind);
        // The element is captured by value, so the template stays usable after the caller's
        // element, often a temporary, is gone.
        points.templates[type] = [element](Node& root) { BuildElement(root, element); };
        // The grid counts rows and columns from the opposite corner. On 5 rows by 4 columns, cell
        // (0, 0) goes to (4, 3), and (4, 3) to (0, 0).
        points.cells[points.ToIndex(points.rows - 1 - element.cell.row, points.cols - 1 - element.cell.column)] = type;
        points.Generate();
    }

    /// Leaves the file with the elements that the grid lists, in their colours.
    void ReadBoard(LevelFile& file) const {
        // The copy keeps the old elements readable while the list is refilled. A known element
        // keeps its kind, direction and queue, and takes only its colour from the grid; elements
        // that the grid no longer lists are dropped.
        const LevelFile painted = file;
        file.elements.clear();
        for (const GridElement* made : level.GridController()->GridElements) {
            const Cell cell{made->gridData.row, made->gridData.column};
            const LevelElement* known = painted.At(cell);
            LevelElement& element = file.elements.emplace_back(known ? *known : LevelElement{.cell = cell});
            if (made->gridData.shooterData) element.color = made->gridData.shooterData->color;
        }
    }

    // Must stay the first member: the two references below are initialised from its node, and they
    // last only as long as it does.
    Scratch scratch;
    LevelController& level = scratch.node.Add<LevelController>(LevelController::Parts{});
    GridPointsEditorOnly& points = scratch.node.AddChild("Grid").Add<GridPointsEditorOnly>();
};

}  // namespace

void Generate(Design& design, Configs::COLOR color) {
    Bench bench(design.level);
    for (int row = 0; row < design.level.rows; ++row) {
        for (int column = 0; column < design.level.columns; ++column) {
            if (!design.level.At({row, column})) bench.Paint({.cell = {row, column}, .color = color});
        }
    }
    bench.ReadBoard(design.level);
    design.Settle();
}

void Clear(Design& design) {
    const Bench bench(design.level);
    bench.points.Clear();
    bench.ReadBoard(design.level);
    design.Settle();
}

void DealColors(Design& design, const std::vector<Configs::COLOR>& colors) {
    const Bench bench(design.level);
    bench.points.availableColors = colors;
    bench.points.ShuffleAndAssignColors();
    // The colours have to reach the design first, since RebuildShooterList builds a bench of its
    // own from it.
    bench.ReadBoard(design.level);
    RebuildShooterList(design);
}

void RebuildShooterList(Design& design) {
    design.Settle();
    const Bench bench(design.level);
    bench.points.RebuildLevelShooters();
    // The grid knows nothing of the tunnels' queues.
    if (bench.level.Shooters().size() < design.level.ShooterColors().size()) bench.level.CollectAllShooters();
    // The groups come from the shooter list, so this has to follow both ways of filling it.
    bench.level.GenerateColorsFromShooters();
    design.level.groups = bench.level.ListColorSpawn();
    design.Settle();
}

bool BuildSpline(Design& design, int decimate) {
    const Scratch markers;
    for (const Vec2 marker : design.belt.markers) markers.node.AddChild().SetLocalPosition(OnGround(marker));
    const auto& container = markers.node.Add<SplineContainer>();
    auto& builder = markers.node.Add<SplineFromPoints>();
    builder.closed = true;
    builder.decimate = decimate;
    builder.BuildSpline();
    if (container.Splines.empty() || container.Splines.front().Knots().size() < MIN_LOOP_MARKERS) return false;

    // Starts from the present belt so that its other settings survive; only markers and rows are
    // replaced.
    BeltShape shape = design.belt;
    shape.markers.clear();
    for (const Knot& knot : container.Splines.front().Knots())
        shape.markers.emplace_back(knot.position.x, knot.position.z);
    // Rounds to whole groups: a loop with room for 7.6 groups gets 8, thus 8 * GROUP_ROWS rows.
    // The clamp keeps at least one group on a tiny loop.
    const auto groups = static_cast<int>(std::lround(container.CalculateLength() / (Configs::SIZE_BALL * GROUP_ROWS)));
    shape.mainRows = std::clamp(groups * GROUP_ROWS, GROUP_ROWS, LevelFile::MAX_MAIN_ROWS);
    design.SetBelt(shape);
    design.Settle();
    return true;
}

}  // namespace tindrel::Workbench
