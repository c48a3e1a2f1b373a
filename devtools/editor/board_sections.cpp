/*
 * Draws the editor's panels for the brush, the selected cell and the whole board. They are
 * immediate-mode widgets: each frame they are drawn from the current brush, desk and design, and a
 * click or an edit is written straight back, so no second copy of that state is kept here. The
 * table of element kinds decides which brushes are offered and which values a cell shows. The cell
 * panel follows the cell that the brush selected, while work on the whole board goes to Workbench.
 */
#include <fmt/format.h>

#include "editor/desk.h"
#include "editor/workbench.h"

namespace tindrel {
namespace {

using Configs::COLOR;
using Tool = Brush::Tool;

constexpr int TILES_PER_LINE = 5;
constexpr float TILE_GAP = 6;
constexpr float QUEUE_CHIP = 22;
constexpr float DIRECTION_WIDTH = 72;

// One tile of the brush panel, with the tool and kind that a click on it sets. Tools other than
// PAINT leave the kind at its default, which BrushSection does not compare for them. The texts are
// borrowed, so they must live as long as the list of tiles.
struct ToolTile {
    const char* label;
    const char* picture;
    const char* hint;
    Tool tool = Tool::PAINT;
    ElementKind kind = ElementKind::NORMAL;
};

/// After a brush for every kind of element.
constexpr ToolTile TOOL_TILES[] = {
    {"Pair", "ui/preview_link", "Click two neighbours, or one of a pair to part it.", Tool::PAIR},
    {"Lock", "ui/preview_lock", "Click the key's piglet, then the lock's.", Tool::LOCK},
    {"Select", "ui/hand", "Click a cell to set its values.", Tool::SELECT},
    {"Erase", "ui/close", "Click or drag on the board.", Tool::ERASE},
    {"Reshape", "ui/restart", "Drag the markers of the loop.", Tool::RESHAPE},
};

// Built at the first call and kept for the rest of the run. A new row in the table of kinds gets
// its tile from here without further work.
const std::vector<ToolTile>& Tiles() {
    static const std::vector<ToolTile> tiles = [] {
        std::vector<ToolTile> all;
        for (const ElementKindRow& row : ElementKinds()) {
            all.push_back({row.brush.label, row.brush.picture, row.brush.hint, Tool::PAINT, row.kind});
        }
        all.insert(all.end(), std::begin(TOOL_TILES), std::end(TOOL_TILES));
        return all;
    }();
    return tiles;
}

void PickColor(Gui& gui, const char* id, COLOR& color) {
    // The test marks the current colour, and a frame without a click gives no value, so the colour
    // stays.
    color = gui.Colors(id, [&color](COLOR other) { return other == color; }).value_or(color);
}

void EditCounter(const char* caption, int& count, int step) {
    Gui::Caption(caption);
    ImGui::InputInt("##count", &count, step);
    // The field takes any typed number, so the limits are applied after it: a typed 0 becomes 1.
    count = std::clamp(count, 1, LevelFile::MAX_COUNTER);
}

void EditTunnel(Gui& gui, LevelElement& tunnel) {
    using enum TunelDirection;
    Gui::Caption("Opens");
    // The first pair is spelled out so that the type of the list can be deduced; the braces after
    // it follow that type.
    for (const auto& [label, side] : {std::pair("Up", Up), {"Down", Down}, {"Left", Left}, {"Right", Right}}) {
        if (side != Up) ImGui::SameLine();
        if (gui.Choice(label, tunnel.direction == side, DIRECTION_WIDTH)) tunnel.direction = side;
    }

    std::vector<COLOR>& queue = tunnel.queue;
    Gui::Caption("Queue");
    for (int place = 0; place < std::ssize(queue); ++place) {
        if (place > 0) ImGui::SameLine(0, 2);
        // Colours may repeat in a queue, so each chip gets its ID from its place.
        ImGui::PushID(place);
        // The chip stands before the size test so that it is drawn even when it may not be
        // removed; the last colour stays, and a tunnel is not emptied here. The loop reads the
        // size anew each time, so erasing cannot carry it past the end. The chip that moves into
        // the gap is passed over for this one frame.
        if (Gui::Chip(Gui::Ink(queue[place]), QUEUE_CHIP, false) && queue.size() > 1)
            queue.erase(queue.begin() + place);
        ImGui::PopID();
        Gui::Tip("Click to take it out. The leftmost comes first.");
    }
    Gui::Caption("Add");
    // No colour is marked, because a click here adds to the queue and does not replace a value.
    // Once the queue is full, clicks have no effect.
    const std::optional<COLOR> added = gui.Colors("Add", [](COLOR) { return false; });
    if (added && std::ssize(queue) < LevelFile::MAX_QUEUE) queue.push_back(*added);
}

void EditShooter(Gui& gui, LevelFile& level, LevelElement& shooter) {
    Gui::Caption("Colour");
    PickColor(gui, "Colour", shooter.color);
    const ElementKindRow& kind = RowOf(shooter.kind);
    if (kind.setting == KindSetting::COUNT) EditCounter(kind.countCaption, shooter.count, kind.countStep);
    if (kind.setting == KindSetting::CHAIN_COLOR) {
        Gui::Caption("Freed by");
        PickColor(gui, "Freed by", shooter.chainColor);
    }
    if (kind.setting == KindSetting::OPEN_OR_SHUT) {
        Gui::Caption("Bag");
        ImGui::Checkbox("Starts open", &shooter.isUnzipped);
    }
    // The colour belongs to the tie and not to the shooter, so a change made at the key shows at
    // its lock as well.
    for (KeyAndLock& tie : level.locks) {
        if (tie.key != shooter.cell && tie.lock != shooter.cell) continue;
        Gui::Caption(tie.key == shooter.cell ? "Key" : "Lock");
        PickColor(gui, "Key", tie.color);
    }
}

}  // namespace

void BrushSection(Gui& gui, Brush& brush) {
    Gui::Heading("Brush");
    const char* hint = "";
    int column = 0;
    for (const ToolTile& tile : Tiles()) {
        // With 5 tiles to a line, tiles 0, 5 and 10 start a new one and the others stay beside the
        // one before.
        if (column++ % TILES_PER_LINE != 0) ImGui::SameLine(0, TILE_GAP);
        // The kind counts only for painting, where many tiles share one tool.
        const bool isChosen = brush.tool == tile.tool && (tile.tool != Tool::PAINT || brush.kind == tile.kind);
        if (isChosen) hint = tile.hint;
        if (!gui.Tile(tile.label, tile.picture, isChosen)) continue;
        brush.tool = tile.tool;
        brush.kind = tile.kind;
        // Choosing a tile, even the same one again, drops a pair or lock of which only the first
        // end was clicked.
        brush.firstEnd.reset();
    }
    PickColor(gui, "Brush", brush.color);
    Gui::Paragraph(Gui::FAINT, hint);
}

void CellSection(Gui& gui, const Brush& brush, Design& design) {
    // Looked up afresh each frame, because painting and erasing change the elements. A selected
    // cell that is empty by now falls back to the hint below.
    LevelElement* element = brush.selected ? design.level.At(*brush.selected) : nullptr;
    if (!element) {
        Gui::Heading("Cell");
        Gui::Paragraph(Gui::FAINT, "Paint or select a cell to set its values.");
        return;
    }
    const char* label = RowOf(element->kind).brush.label;
    Gui::Heading(fmt::format("{} at row {}, column {}", label, element->cell.row, element->cell.column).c_str());
    if (element->kind == ElementKind::TUNNEL) EditTunnel(gui, *element);
    if (element->IsShooter()) EditShooter(gui, design.level, *element);
}

void BoardSection(Gui& gui, Desk& desk, Design& design) {
    Gui::Heading("Board");
    gui.Numbers("Rows", design.level.rows, 1, LevelFile::MAX_SIDE);
    gui.Numbers("Columns", design.level.columns, 1, LevelFile::MAX_SIDE);

    std::vector<COLOR>& dealt = desk.dealtColors;
    Gui::Caption("To deal");
    const auto toggled = gui.Colors("To deal", [&dealt](COLOR color) { return std::ranges::count(dealt, color) > 0; });
    // A click on a listed colour removes it, and erase then reports 1; a report of 0 means it was
    // not there, so it is added. This way no colour is listed twice.
    if (toggled && std::erase(dealt, *toggled) == 0) dealt.push_back(*toggled);

    // Three buttons and the two gaps between them fill the line: 316 wide with gaps of 8 leaves
    // 100 for each.
    const float third = (ImGui::GetContentRegionAvail().x - 2 * ImGui::GetStyle().ItemSpacing.x) / 3;
    if (gui.Button("Generate", third)) Workbench::Generate(design, desk.brush.color);
    Gui::Tip("Puts a piglet on every empty cell.");
    ImGui::SameLine();
    if (gui.Button("Deal colours", third)) Workbench::DealColors(design, dealt);
    Gui::Tip("Shares the ringed colours evenly, and at random, among the piglets on the board.");
    ImGui::SameLine();
    if (gui.Button("Clear", third)) Workbench::Clear(design);
    Gui::Tip("Empties the board.");
}

}  // namespace tindrel
