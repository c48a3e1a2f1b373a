/*
 * Builds a level's scene from its parsed file: belt, tray, deck and grid, then the
 * `LevelController` that ties them together. The order matters, because the grid needs the deck,
 * links and locks need the elements, and the width for the camera needs the finished grid.
 */
#include "content/level/level_template.h"

#include <fmt/format.h>

#include "content/belt/belt_template.h"
#include "content/board/board_art.h"
#include "content/board/board_layout.h"
#include "content/board/deck_template.h"
#include "content/board/element_templates.h"
#include "content/board/tie_templates.h"
#include "content/board/tray_mesh.h"
#include "content/draw_order.h"
#include "engine/render/camera.h"
#include "engine/render/mesh.h"
#include "engine/render/model.h"
#include "gameplay/belt/base_block.h"
#include "gameplay/board/grid_controller.h"
#include "gameplay/board/grid_element.h"
#include "gameplay/board/queue_element.h"
#include "gameplay/flow/camera_controller.h"
#include "gameplay/flow/level_controller.h"

namespace tindrel {
namespace {

/// The ground shows through, so it suits every theme.
constexpr Material TRAY_FLOOR{.color = Hex(0x14123C, 0.42f)};

// Added on both sides of the board.
constexpr float SIDE_MARGIN = 0.14f;

/// Of the lower half of the screen; the booster buttons have the rest.
constexpr float BOARD_SHARE = 0.72f;

GridController& BuildGrid(Node& board, const LevelFile& level, Node& deck) {
    auto& grid = board.Add<GridController>(GridController::Parts{.deckTemplate = BuildDeckSlot, .holderDeck = deck});
    // The slots are built at once, while `BuildDeckSlot` is also handed over so that the grid can
    // make more of them.
    grid.QueueElements = BuildDeck(deck, level.slots);

    for (const LevelElement& element : ListElements(level)) {
        Node& node =
            board.AddChild(fmt::format("{}_r{}_c{}", ToString(element.kind), element.cell.row, element.cell.column));
        node.SetLocalPosition(CellPosition(element.cell, level.columns));
        // All elements are in the grid before the first tie is made, since a tie can name any two
        // of them.
        grid.GridElements.emplace_back(BuildElement(node, element));
    }

    // The result is used unchecked, so each cell named by a pair or a lock must hold an element.
    const auto at = [&grid](Cell cell) -> GridElement& { return *grid.ElementAt({cell.row, cell.column}); };
    for (const LinkedPair& pair : level.pairs) AddLink(board, at(pair.first), at(pair.second));
    for (const KeyAndLock& tie : level.locks) AddKeyAndLock(at(tie.key), at(tie.lock), tie.color);
    return grid;
}

Model& BuildTray(Node& root, const LevelFile& level) {
    Model& tray = root.Add<Model>(MakeTrayMesh(level), Material{}, TRAY_FLOOR);
    tray.Order = DrawOrder::TRAY;
    root.Add<BaseBlock>();
    return tray;
}

/// The camera fits only a width, so this one is also wide enough to bring the last row into view.
float WidthToShow(const LevelFile& level, int shootersInColumn) {
    const std::vector<float> rigPlaces = CameraController::Parts{}.posCameraZ;
    // Counts from 1 and stops at the last place: no shooters use the first one, and with four
    // places, seven shooters use the fourth.
    const auto place = std::clamp<std::size_t>(shootersInColumn, 1, rigPlaces.size()) - 1;
    const Vec3 camera{0, CameraController::RIG_HEIGHT, rigPlaces[place]};
    const Vec3 foot = BOARD_ORIGIN + CellPosition({level.rows, 0}, 1);
    // Half the height of the view: the distance down the screen from the camera to the board's
    // foot has to fit in the board's share of it. A distance of 7.2 gives 7.2 / 0.72 = 10.
    const float size = glm::dot(camera - foot, SCREEN_UP) / BOARD_SHARE;
    // Twice that half height times the aspect is the matching width, so 10 at an aspect of 0.5
    // asks for 10. The board's own width with its margins wins if it is larger.
    return std::max(static_cast<float>(level.columns) * CELL_SIZE.x + 2 * SIDE_MARGIN, 2 * size * Camera::Aspect());
}

Model& BuildBound(Node& root, float width) {
    auto& bound = root.Add<Model>(MakeMesh([width](MeshBuilder& mesh) { mesh.AddPlate({.size = {width, 1}}, 0, {}); }));
    // Switched off so that it isn't drawn; the plate is there for its width.
    bound.SetEnabled(false);
    return bound;
}

}  // namespace

LevelController& BuildLevel(Node& root, const LevelFile& level, const BeltShape& belt) {
    BuildBelt(root, belt, static_cast<int>(level.data.CountSideRows.size()));
    // The tray and the grid get the same origin, so that the elements stand in line with the tray.
    Model& tray = BuildTray(root.AddChild("Tray").SetLocalPosition(BOARD_ORIGIN), level);
    Node& deck = root.AddChild("Deck");
    GridController& grid = BuildGrid(root.AddChild("Grid").SetLocalPosition(BOARD_ORIGIN), level, deck);

    root.Add<RecordedSolution>(level.solution);
    // The bound is built among these initialisers, when the grid is complete and can count its
    // shooters.
    auto& controller = root.Add<LevelController>(LevelController::Parts{
        .listColor = level.groups,
        .gridController = grid,
        .isResizeCamera = std::max(level.rows, level.columns) > CameraController::TALL_BOARD,
        .bound = BuildBound(root.AddChild("Bound"), WidthToShow(level, grid.GetMaxShootersInColumn())),
        .board = tray,
        .data = level.data,
        .typeLevel = level.difficulty,
        .tutInt = level.tutorial,
    });
    // Comes last, when every element of the level is in place.
    controller.CollectAllShooters();
    return controller;
}

}  // namespace tindrel
