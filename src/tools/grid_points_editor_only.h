#pragma once

#include <map>
#include <vector>

#include "data/element_kinds.h"
#include "engine/core/math.h"
#include "engine/scene/catalogue.h"
#include "engine/scene/component.h"
#include "foundation/configs.h"

namespace tindrel {

class GridController;
class LevelController;
class ShooterController;

/// Turns a painted grid of cell kinds into board elements, and deals colours to them. An author sets the fields, calls
/// `EnsureSize` after each change, and runs the commands; the game never does.
///
/// Columns run along +x and rows along -z (or -y). The level's camera looks from the other side, so it shows cell
/// (0, 0) at the bottom right.
class GridPointsEditorOnly final : public Component {
public:
    /// What a cell makes: an element of one kind (`CellTypeOf`), or nothing. The authoring tool's files name these,
    /// so each keeps its value and its name, and a new one goes at the end.
    enum class CellType {
        Shooter = 0,
        Wall = 1,
        Tunel = 2,
        IceShooter = 3,
        BlindShooter = 4,
        Empty = 5,
        BlockShooter = 6,
        ZipShooter = 7,
        Chain = 8,
        RainBow = 9,
    };
    enum class Plane { XZ, XY };
    enum class Pivot {
        TopLeft,
        TopCenter,
        TopRight,
        CenterLeft,
        Center,
        CenterRight,
        BottomLeft,
        BottomCenter,
        BottomRight
    };

    static std::vector<Configs::COLOR> DefaultColors();

    /// The cell that makes the kind; each kind has its own. Throws `std::logic_error` for a value that is no kind.
    static CellType CellTypeOf(ElementKind kind);

    int rows = 5;
    int cols = 5;
    std::map<CellType, Catalogue::Build> templates;  ///< A kind that has none is not generated.
    float rowSpacing = 1;
    float colSpacing = 1;
    Ref<GridController> gridController;    ///< May be empty.
    Ref<LevelController> levelController;  ///< May be empty.
    Plane plane = Plane::XZ;
    Pivot pivot = Pivot::Center;
    Ref<Node> pointsRoot;                ///< The parent of what is generated; by default this node.
    std::vector<CellType> cells;         ///< By `ToIndex`.
    bool snapPositionOnGenerate = true;  ///< Objects that are kept go back to their places.
    bool shuffleColors = true;
    std::vector<Configs::COLOR> availableColors = DefaultColors();  ///< None stands for the default ones.

    int ToIndex(int r, int c) const { return c + r * cols; }

    /// A shooter, outside the list.
    CellType GetCell(int r, int c) const;

    /// Pads the cells with shooters, or cuts them off, to fit the rows and columns.
    void EnsureSize();

    /// Brings the objects in line with the cells, and lists them in the grid controller.
    void Generate();

    /// Destroys what was generated. The cells stay as they are painted.
    void Clear();

    /// Every colour goes to as many shooters as any other, give or take one.
    void ShuffleAndAssignColors();

    /// The level's shooters become the generated ones, from the last cell to the first.
    void RebuildLevelShooters();
    void ClearLevelShooters();

private:
    /// The object of a cell, and the kind that it was made for.
    struct Spawned {
        Ref<Node> object;
        CellType kind = CellType::Shooter;
    };

    Vec3 GetStartLocal() const;
    Vec3 GetLocalPos(const Vec3& start, int r, int c) const;
    void GenerateCell(int row, int col, const Vec3& position);

    /// In the order of their cells.
    std::vector<ShooterController*> SpawnedShooters() const;

    std::vector<Spawned> _spawned;
};

std::span<const EnumName<GridPointsEditorOnly::CellType>> EnumNames(GridPointsEditorOnly::CellType);

}  // namespace tindrel
