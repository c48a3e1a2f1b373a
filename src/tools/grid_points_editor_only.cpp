/*
 * Keeps scene objects in step with a painted grid: `cells` holds what each cell should be,
 * `_spawned` what was last made for it, and both go by `ToIndex`. `Generate` sizes the two lists,
 * compares them cell by cell, keeps the objects whose kind still fits, and lists the resulting
 * elements in the grid controller. `ShuffleAndAssignColors` and `RebuildLevelShooters` work on the
 * objects in `_spawned`, so they find shooters only after `Generate`.
 */
#include "tools/grid_points_editor_only.h"

#include <algorithm>
#include <stdexcept>

#include <fmt/format.h>

#include "engine/core/random.h"
#include "engine/scene/world.h"
#include "gameplay/board/grid_controller.h"
#include "gameplay/board/grid_element.h"
#include "gameplay/flow/level_controller.h"
#include "gameplay/shooter/shooter_controller.h"

namespace tindrel {
namespace {

using CellType = GridPointsEditorOnly::CellType;
using Configs::COLOR;

/// The names of new objects count their rows and columns down from this.
constexpr int FIRST_NAME_NUMBER = 5;

/// The pivots are a table of this many rows and columns.
constexpr int PIVOTS_ACROSS = 3;

/// As the row of the cell's kind says; an empty cell makes none.
bool IsShooterKind(CellType type) {
    // `CellTypeOf` goes from element kind to cell type only, so the rows are searched for one that
    // leads back to this type.
    return std::ranges::any_of(ElementKinds(), [type](const ElementKindRow& row) {
        return row.isShooter && GridPointsEditorOnly::CellTypeOf(row.kind) == type;
    });
}

/// Empty for a kind of shooter that keeps its name.
std::string_view NamePrefix(const GridElement* shooter) {
    return shooter ? RowOf(shooter->Kind()).dealtNamePrefix : std::string_view{};
}

void AssignColor(ShooterController& shooter, COLOR color) {
    Node& node = shooter.Self();
    auto* element = node.Get<GridElement>();
    // A rainbow shooter shows no colour until it is chosen.
    if (!element || element->Kind() != ElementKind::RAINBOW) shooter.SetData(color, ShooterController::FULL_LOAD);
    if (element) element->gridData.shooterData = ShooterData{color};
    // A null element gives an empty prefix, so a shooter without one gets its load but keeps its
    // name.
    if (const std::string_view prefix = NamePrefix(element); !prefix.empty()) {
        node.Name = fmt::format("{}{}", prefix, ToString(color));
    }
}

constexpr EnumName<CellType> CELL_NAMES[] = {
    {CellType::Shooter, "Shooter"},
    {CellType::Wall, "Wall"},
    {CellType::Tunel, "Tunel"},
    {CellType::IceShooter, "IceShooter"},
    {CellType::BlindShooter, "BlindShooter"},
    {CellType::Empty, "Empty"},
    {CellType::BlockShooter, "BlockShooter"},
    {CellType::ZipShooter, "ZipShooter"},
    {CellType::Chain, "Chain"},
    {CellType::RainBow, "RainBow"},
};

static_assert(IsInEnumOrder(CELL_NAMES, &EnumName<CellType>::value),
              "a cell type's name stands at the place of its enumerator");

/// Whether the value is an enumerator. The switch names them all, so that the compiler stops at a new one here.
constexpr bool IsCellType(CellType type) {
    switch (type) {
        case CellType::Shooter:
        case CellType::Wall:
        case CellType::Tunel:
        case CellType::IceShooter:
        case CellType::BlindShooter:
        case CellType::Empty:
        case CellType::BlockShooter:
        case CellType::ZipShooter:
        case CellType::Chain:
        case CellType::RainBow: return true;
    }
    return false;
}
// The number after the last name, 10 for ten names, must be no enumerator. A new type put at the
// end and into the switch, but not among the names, would take 10 and stop the build here.
static_assert(!IsCellType(static_cast<CellType>(std::size(CELL_NAMES))), "every cell type has a name");

}  // namespace

std::span<const EnumName<CellType>> EnumNames(CellType) {
    return CELL_NAMES;
}

CellType GridPointsEditorOnly::CellTypeOf(ElementKind kind) {
    // A case for every kind and no default, so that the compiler stops here at a new one.
    switch (kind) {
        case ElementKind::NORMAL: return CellType::Shooter;
        case ElementKind::WALL: return CellType::Wall;
        case ElementKind::TUNNEL: return CellType::Tunel;
        case ElementKind::HIDDEN: return CellType::BlindShooter;
        case ElementKind::ICE: return CellType::IceShooter;
        case ElementKind::BOX: return CellType::BlockShooter;
        case ElementKind::CHAIN: return CellType::Chain;
        case ElementKind::ZIP: return CellType::ZipShooter;
        case ElementKind::RAINBOW: return CellType::RainBow;
    }
    throw std::logic_error(fmt::format("element kind {} has no cell", static_cast<int>(kind)));
}

std::vector<COLOR> GridPointsEditorOnly::DefaultColors() {
    using enum COLOR;
    return {YELLOW, COBALT_BLUE, GREEN, RED, PURPLE, ORANGE, PINK, BROWN, GRAY, WHITE, AQUA, SKY_BLUE, HOT_PINK};
}

CellType GridPointsEditorOnly::GetCell(int r, int c) const {
    const int index = ToIndex(r, c);
    return index >= 0 && index < std::ssize(cells) ? cells[index] : CellType::Shooter;
}

void GridPointsEditorOnly::EnsureSize() {
    // At least one cell stays, even with no rows or columns.
    const int count = std::max(rows, 1) * std::max(cols, 1);
    // Cells keep their index, not their place: when 5 columns become 4, index 5 moves from cell
    // (1, 0) to cell (1, 1).
    cells.resize(count, CellType::Shooter);
    // What a smaller grid has no cell for would stay in the level, out of every list.
    for (std::size_t lost = count; lost < _spawned.size(); ++lost) {
        if (_spawned[lost].object) _spawned[lost].object->DestroyNow();
    }
    _spawned.resize(count);
}

Vec3 GridPointsEditorOnly::GetStartLocal() const {
    // The pivot's number splits into 0, 1 or 2 half extents each way. `Center` is 4, so 1 across
    // and 1 down: in a 5 by 5 grid with spacing 1 on XZ, the far corner is (4, 0, -4), and times
    // -0.5 that starts cell (0, 0) at (-2, 0, 2), which puts the middle cell on the origin.
    const int halvesAcross = static_cast<int>(pivot) % PIVOTS_ACROSS;
    const int halvesDown = static_cast<int>(pivot) / PIVOTS_ACROSS;
    return GetLocalPos(Vec3(0), (rows - 1) * halvesDown, (cols - 1) * halvesAcross) * -0.5f;
}

Vec3 GridPointsEditorOnly::GetLocalPos(const Vec3& start, int r, int c) const {
    const float across = static_cast<float>(c) * colSpacing;
    const float down = static_cast<float>(r) * rowSpacing;
    return start + (plane == Plane::XY ? Vec3(across, -down, 0) : Vec3(across, 0, -down));
}

void GridPointsEditorOnly::Generate() {
    if (!pointsRoot) pointsRoot = Self();
    EnsureSize();
    const Vec3 start = GetStartLocal();
    // New objects are made from the last cell to the first, the order in which
    // `RebuildLevelShooters` lists them too.
    for (int row = rows - 1; row >= 0; --row) {
        for (int col = cols - 1; col >= 0; --col) GenerateCell(row, col, GetLocalPos(start, row, col));
    }

    if (!gridController) return;
    // The list is rebuilt from nothing, in rising cell order, so elements just destroyed or
    // replaced drop out of it.
    gridController->GridElements.clear();
    for (const Spawned& spawned : _spawned) {
        auto* element = spawned.object ? spawned.object->Get<GridElement>() : nullptr;
        if (element) gridController->GridElements.emplace_back(element);
    }
}

void GridPointsEditorOnly::GenerateCell(int row, int col, const Vec3& position) {
    const int index = ToIndex(row, col);
    const CellType kind = cells[index];
    Spawned& spawned = _spawned[index];
    Node* old = spawned.object;

    if (kind == CellType::Empty) {
        if (old) old->DestroyNow();
        spawned = {.kind = kind};
        return;
    }
    // A kept object is renamed, and moved if asked, because its index may stand for another row
    // and column since the grid changed its width.
    if (old && spawned.kind == kind) {
        if (snapPositionOnGenerate) old->SetLocalPosition(position);
        old->Name = fmt::format("{0}_r{1}_c{2}", ToString(kind), row, col);
        return;
    }

    const auto build = templates.find(kind);
    // With no template the cell keeps its former object, and the record its former kind.
    if (build == templates.end() || !build->second) return;
    Node& made = Instantiate(build->second, pointsRoot);
    made.SetLocalPosition(position).SetLocalRotation(NO_ROTATION).SetLocalScale(1);
    // A replacement is named by its index. A first object counts down from 5, so cell (0, 0) ends
    // in r5_c5 and cell (4, 4) in r1_c1.
    made.Name = old ? fmt::format("{0}_{1}", ToString(kind), index)
                    : fmt::format("{0}_r{1}_c{2}", ToString(kind), FIRST_NAME_NUMBER - row, FIRST_NAME_NUMBER - col);
    if (old) old->DestroyNow();
    spawned = {made, kind};
}

void GridPointsEditorOnly::Clear() {
    if (!pointsRoot) return;
    ClearLevelShooters();
    if (gridController) gridController->GridElements.clear();
    for (Spawned& spawned : _spawned) {
        if (spawned.object) spawned.object->DestroyNow();
        spawned = {};
    }
}

std::vector<ShooterController*> GridPointsEditorOnly::SpawnedShooters() const {
    std::vector<ShooterController*> shooters;
    for (const Spawned& spawned : _spawned) {
        // Goes by the kind that the object was made for, as the cell may have been repainted
        // since.
        if (!spawned.object || !IsShooterKind(spawned.kind)) continue;
        if (auto* shooter = spawned.object->Get<ShooterController>()) shooters.push_back(shooter);
    }
    return shooters;
}

void GridPointsEditorOnly::ShuffleAndAssignColors() {
    if (!shuffleColors) return;
    const std::vector<ShooterController*> shooters = SpawnedShooters();
    const std::vector<COLOR> palette = availableColors.empty() ? DefaultColors() : availableColors;

    // Dealing in turn gives even shares: with 15 shooters and the 13 default colours, the first
    // two colours get two shooters each and the other eleven one each.
    std::vector<COLOR> colors;
    for (std::size_t i = 0; i < shooters.size(); ++i) colors.push_back(palette[i % palette.size()]);
    // Each round swaps a random one of the first `count` colours to the end of that stretch, where
    // later rounds no longer touch it. The shares stay the same; only their places change.
    for (int count = static_cast<int>(colors.size()); count >= 2; --count) {
        std::swap(colors[count - 1], colors[Random::Range(0, count)]);
    }
    for (std::size_t i = 0; i < shooters.size(); ++i) AssignColor(*shooters[i], colors[i]);
}

void GridPointsEditorOnly::RebuildLevelShooters() {
    if (!levelController) return;
    levelController->CheckListShooter();
    const std::vector<ShooterController*> shooters = SpawnedShooters();
    // Replaces the whole list rather than adding to it, so a second call makes no duplicates.
    levelController->Shooters().assign(shooters.rbegin(), shooters.rend());
}

void GridPointsEditorOnly::ClearLevelShooters() {
    if (levelController) levelController->Shooters().clear();
}

}  // namespace tindrel
