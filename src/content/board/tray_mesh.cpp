/*
 * Builds the mesh of a board's tray from the level's size and its wall cells. The floor goes down
 * first, then the rim, the walls and the rounded inner corners are laid coat by coat, each coat at
 * its own height and width. What lies beyond the sides and the bottom of the grid counts as wall,
 * which lets blocks grow into the rim and corners round off against it without cases of their own.
 * All shapes are laid out in x and z, with the board centred on x = 0.
 */
#include "content/board/tray_mesh.h"

#include <cmath>

#include "content/board/board_layout.h"
#include "engine/render/mesh.h"

namespace tindrel {
namespace {

constexpr int WALLS = 0;
constexpr int FLOOR = 1;

constexpr float FOOT = -0.045f;
constexpr float TOP = 0.025f;
constexpr float CORNER = 0.055f;
constexpr float OUTLINE = 0.01f;
constexpr float MARK_GAP = 0.017f;
constexpr int ARC_STEPS = 12;

/// The walls are one shape, painted several times at different heights and widths.
struct Coat {
    float y;
    float grown;
    Paint paint;
};

// Listed in the order of painting: a wide dark outline, the sides at foot and middle, the light
// top and last the face. The face is 0.007 narrower on each side, so a light edge stays visible
// round it.
constexpr Coat COATS[] = {
    {FOOT, OUTLINE, {WALLS, -0.85f}},      {TOP, OUTLINE, {WALLS, -0.85f}}, {FOOT, 0, {WALLS, -0.3f}},
    {(FOOT + TOP) / 2, 0, {WALLS, -0.3f}}, {TOP, 0, {WALLS, 0.55f}},        {TOP - 0.006f, -0.007f, {WALLS, 0}},
};

/// A quarter circle on whose right is the outside, through the quadrant `toward` of its centre.
void AppendArc(std::vector<Vec3>& path, Vec2 center, Vec2 toward, float y) {
    // Starts 45 degrees before the middle of the quadrant: {1, 1} runs from 0 to 90 degrees and
    // {-1, 1} from 90 to 180, so the two can follow each other in one path. Both ends are
    // included, which makes 13 points.
    const float start = std::atan2(toward.y, toward.x) - PI / 4;
    for (int step = 0; step <= ARC_STEPS; ++step) {
        const float angle = start + PI / 2 * static_cast<float>(step) / ARC_STEPS;
        path.emplace_back(center.x + CORNER * std::cos(angle), y, center.y + CORNER * std::sin(angle));
    }
}

class Tray {
public:
    explicit Tray(const LevelFile& level) : _rows(level.rows), _columns(level.columns) {
        for (const LevelElement& element : ListElements(level)) {
            if (element.kind == ElementKind::WALL) _walls.push_back(element.cell);
        }
    }

    void operator()(MeshBuilder& mesh) const {
        AddFloor(mesh);
        // One coat goes over the whole board before the next begins. Finished block by block, the
        // dark outline of one wall would cut across the light top of its neighbour.
        for (const Coat& coat : COATS) {
            AddRim(mesh, coat);
            ForEachCell([&](Cell cell) { IsWall(cell) ? AddWall(mesh, cell, coat) : AddFillets(mesh, cell, coat); });
        }
    }

private:
    template <class Visit>
    void ForEachCell(const Visit& visit) const {
        for (int row = 0; row < _rows; ++row) {
            for (int column = 0; column < _columns; ++column) visit(Cell{row, column});
        }
    }

    bool IsInside(Cell cell) const {
        return cell.row >= 0 && cell.row < _rows && cell.column >= 0 && cell.column < _columns;
    }

    bool IsWall(Cell cell) const {
        // Outside the grid only the rows before the first are open, for the mouth toward the deck:
        // {-1, 0} is no wall, {0, -1} and {_rows, 0} are.
        return IsInside(cell) ? std::ranges::find(_walls, cell) != _walls.end() : cell.row >= 0;
    }

    Vec2 Center(Cell cell) const {
        const Vec3 position = CellPosition(cell, _columns);
        return {position.x, position.z};
    }

    /// The cells from one to another.
    RoundedRect Span(Cell from, Cell to) const {
        // The order of the two does not matter. A cell with itself gives one block, two diagonal
        // cells a square of four.
        return {(Center(from) + Center(to)) / 2.0f, glm::abs(Center(to) - Center(from)) + CELL_SIZE, CORNER};
    }

    RoundedRect Inside() const { return Span({0, 0}, {_rows - 1, _columns - 1}); }

    void AddFloor(MeshBuilder& mesh) const {
        // Wider than the grid by the rim on either side, so that no gap opens between floor and
        // rim.
        const RoundedRect whole{Inside().center, Inside().size + Vec2(2 * RIM_WIDTH, 0), RIM_WIDTH / 2};
        const RoundedRect underRim{
            {0, whole.center.y + whole.size.y / 2 + RIM_WIDTH * 0.8f}, {whole.size.x, 0.14f}, 0.07f};
        mesh.AddShadow(underRim, FOOT, 0.03f, {FLOOR, -1, 0.7f});
        mesh.AddPlate(whole, 0, {FLOOR});
        ForEachCell([&](Cell cell) {
            if (!IsWall(cell)) mesh.AddPlate({Center(cell), CELL_SIZE - 2 * MARK_GAP, CORNER}, 0, {FLOOR, 0, 0.6f});
        });
    }

    void AddRim(MeshBuilder& mesh, const Coat& coat) const {
        const RoundedRect inside = Inside();
        const float side = inside.size.x / 2;
        const float bottom = inside.center.y + inside.size.y / 2;
        // Puts the outer edge of the tips at z = -CELL_SIZE.y / 2, since they are RIM_WIDTH deep
        // and centred here.
        const float mouth = (RIM_WIDTH - CELL_SIZE.y) / 2;

        // Runs along the inner edge of the rim, from the mouth down one side, along the bottom and
        // up the other. The straight stretches are the gaps between the arcs. This direction keeps
        // the outside on the right, where the band is laid.
        std::vector<Vec3> path{{side, coat.y, mouth}};
        AppendArc(path, {side - CORNER, bottom - CORNER}, {1, 1}, coat.y);
        AppendArc(path, {CORNER - side, bottom - CORNER}, {-1, 1}, coat.y);
        path.emplace_back(-side, coat.y, mouth);
        const Stripe band[] = {{.from = {-coat.grown, 0}, .to = {RIM_WIDTH + coat.grown, 0}, .paint = coat.paint}};
        mesh.AddSweep(path, MeshBuilder::Path::OPEN, band);

        // Column 0 lies toward positive x. On a board of one column both tips ask about the same
        // cell, each from its own side.
        for (const auto& [column, outward] : {std::pair{0, 1.0f}, std::pair{_columns - 1, -1.0f}}) {
            // Beside a wall the tip runs on into it, which leaves no notch between the two.
            const float length = IsWall({0, column}) ? CELL_SIZE.x / 2 : RIM_WIDTH;
            const RoundedRect tip{{outward * (side + RIM_WIDTH - length / 2), mouth}, {length, RIM_WIDTH}, RIM_WIDTH};
            mesh.AddPlate(tip.Grown(coat.grown), coat.y, coat.paint);
        }
    }

    /// A block, and the bridges to the walls beside and below it. Against the rim it reaches in under the rim's band.
    void AddWall(MeshBuilder& mesh, Cell cell, const Coat& coat) const {
        const auto join = [&](Cell other) {
            const RoundedRect both = Span(cell, other);
            // A neighbour beyond the grid would give a bridge one whole cell long, sticking out
            // past the rim. It is cut off at 0.6 of the rim's width, hidden under the band.
            const Vec2 reach = Inside().size / 2.0f + RIM_WIDTH * 0.6f;
            const Vec2 low = glm::max(both.center - both.size / 2.0f, Inside().center - reach);
            const Vec2 high = glm::min(both.center + both.size / 2.0f, Inside().center + reach);
            const RoundedRect kept{(low + high) / 2.0f, high - low, CORNER * 0.75f};
            mesh.AddPlate((IsInside(other) ? both : kept).Grown(coat.grown), coat.y, coat.paint);
        };
        join(cell);
        // There is no look upward: a wall above has already reached down to this one. Both sides
        // are needed, though, because cells of the rim are never visited and cannot reach in
        // themselves.
        const Cell below{cell.row + 1, cell.column};
        if (IsWall(below)) join(below);
        for (const int column : {cell.column - 1, cell.column + 1}) {
            if (!IsWall({cell.row, column})) continue;
            join({cell.row, column});
            // Where four walls meet in a square, the bridges with their round corners would leave
            // a hole in the middle. This plate covers all four.
            if (IsWall(below) && IsWall({below.row, column})) join({below.row, column});
        }
    }

    /// Rounds the corners of an open cell in which walls meet.
    void AddFillets(MeshBuilder& mesh, Cell cell, const Coat& coat) const {
        for (const int down : {-1, 1}) {
            for (const int across : {-1, 1}) {
                const Cell corner{cell.row + down, cell.column + across};
                // All three cells must be walls. The rim counts too, so an open cell in a bottom
                // corner of the board is rounded, while one at the mouth stays square on that
                // side.
                if (!IsWall(corner) || !IsWall({corner.row, cell.column}) || !IsWall({cell.row, corner.column}))
                    continue;

                // Columns grow toward negative x, hence the changed sign; rows grow with z.
                const Vec2 toward(-across, down);
                std::vector<Vec3> arc;
                AppendArc(arc, Center(cell) + toward * (CELL_SIZE / 2.0f - CORNER), toward, coat.y);
                // The cell's corner lies about 0.41 of CORNER beyond the arc, so 0.8 fills it and
                // overlaps the walls behind.
                const Stripe fill[] = {{.from = {-coat.grown, 0}, .to = {CORNER * 0.8f, 0}, .paint = coat.paint}};
                mesh.AddSweep(arc, MeshBuilder::Path::OPEN, fill);
            }
        }
    }

    int _rows;
    int _columns;
    std::vector<Cell> _walls;
};

}  // namespace

std::shared_ptr<const Mesh> MakeTrayMesh(const LevelFile& level) {
    return MakeMesh(Tray(level));
}

}  // namespace tindrel
