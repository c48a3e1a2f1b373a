/*
 * Lets the mouse work on the stage picture and draws the editor's marks over it. One invisible
 * button takes the input for the whole window; then either the brush paints cells or the belt's
 * markers are pulled, depending on the tool. Input is handled before drawing, so the marks show
 * the design as it has just become. The last stroked cell and the pull in progress are the state
 * kept from frame to frame.
 */
#include "editor/view_overlay.h"

#include <algorithm>
#include <utility>

#include <fmt/format.h>

#include "content/board/board_layout.h"
#include "content/kit/style.h"
#include "editor/workbench.h"
#include "engine/core/display.h"
#include "engine/render/camera.h"
#include "tools/spline_from_points.h"

namespace tindrel {
namespace {

constexpr float CORNER_RADIUS = 9;
constexpr float CELL_MARGIN = 2;
constexpr float DOT_RADIUS = 7;
constexpr float MARKER_RADIUS = 5;
constexpr float MARKER_REACH = 14;
constexpr int CURVE_POINTS = 160;

// The camera counts pixels from the bottom, ImGui points from the top. On a display 1600 pixels
// high with a scale of 2, a pixel at y = 400 lands at (1600 - 400) / 2 = 600 points.
Vec2 PlaceOf(const Vec3& world) {
    const Vec2 pixel = Camera::Main()->WorldToScreen(world);
    return Vec2(pixel.x, Display::Size().y - pixel.y) / FromIm(ImGui::GetIO().DisplayFramebufferScale);
}

/// The window points that one step along x and z of the ground covers; the camera is orthographic.
Vec2 GroundScale() {
    return PlaceOf({1, 0, 1}) - PlaceOf(Vec3(0));
}

Vec2 HalfCell() {
    // A step along an axis of the ground can run backwards in the window, so the sign is dropped
    // to get a size.
    return glm::abs(GroundScale()) * CELL_SIZE / 2.0f;
}

ImDrawList& Sheet() {
    return *ImGui::GetWindowDrawList();
}

std::vector<Cell> CellsOf(const LevelFile& level) {
    std::vector<Cell> cells;
    for (int row = 0; row < level.rows; ++row) {
        for (int column = 0; column < level.columns; ++column) cells.push_back({row, column});
    }
    return cells;
}

std::optional<Cell> CellUnderPointer(const LevelFile& level) {
    for (const Cell cell : CellsOf(level)) {
        const Vec2 away = glm::abs(FromIm(ImGui::GetMousePos()) - ViewOverlay::CellPlace(level, cell));
        // The edges count as inside, so no gap is left between cells; on a shared edge the earlier
        // cell in row order is taken.
        if (glm::all(glm::lessThanEqual(away, HalfCell()))) return cell;
    }
    return std::nullopt;
}

std::optional<int> MarkerUnderPointer(const BeltShape& belt) {
    const auto distance = [](Vec2 marker) {
        return glm::distance(ViewOverlay::MarkerPlace(marker), FromIm(ImGui::GetMousePos()));
    };
    // The distance is measured in window points, so the reach stays the same at any zoom. The belt
    // must have at least one marker, as the result is dereferenced.
    const auto nearest = std::ranges::min_element(belt.markers, {}, distance);
    if (distance(*nearest) > MARKER_REACH) return std::nullopt;
    return static_cast<int>(nearest - belt.markers.begin());
}

void Outline(Vec2 middle, Vec2 half, Rgba color, float thickness) {
    Sheet().AddRect(Im(middle - half), Im(middle + half), Gui::Ink(color), CORNER_RADIUS, 0, thickness);
}

void OutlineCell(const LevelFile& level, std::optional<Cell> cell, Rgba color, float thickness) {
    // The brush may remember a cell that the board no longer has after it was made smaller: with 5
    // rows the last row is 4, so a cell in row 5 is skipped.
    if (!cell || cell->row >= level.rows || cell->column >= level.columns) return;
    Outline(ViewOverlay::CellPlace(level, *cell), HalfCell() - CELL_MARGIN, color, thickness);
}

void Dot(Vec2 place, float radius, ImU32 ink) {
    // The larger disc beneath leaves a dark rim of 2 points, which sets the dot off from any
    // background.
    Sheet().AddCircleFilled(Im(place), radius + 2, Gui::Ink(Kit::NAVY));
    Sheet().AddCircleFilled(Im(place), radius, ink);
}

void MarkBoard(const LevelFile& level) {
    for (const Cell cell : CellsOf(level)) {
        const LevelElement* element = level.At(cell);
        if (!element) {
            OutlineCell(level, cell, WHITE.WithAlpha(0.16f), 1.5f);
        } else if (element->IsShooter() && element->kind != ElementKind::NORMAL) {
            // Window y grows downwards, so (1, -1) leads to the top right corner. MarkOrder writes
            // in the top left one, which keeps the two apart.
            const Vec2 corner = (HalfCell() - DOT_RADIUS - CELL_MARGIN) * Vec2(1, -1);
            Dot(ViewOverlay::CellPlace(level, cell) + corner, DOT_RADIUS - 1, Gui::Ink(element->color));
        }
    }
}

/// A cell in front of a tunnel is tapped more than once, and shows the first time.
void MarkOrder(const LevelFile& level, const std::vector<Cell>& taps) {
    for (const Cell cell : CellsOf(level)) {
        const auto first = std::ranges::find(taps, cell);
        if (first == taps.end()) continue;
        // Taps on A, B, A give A the label "1+" and B the label "2".
        const std::string text =
            fmt::format("{}{}", first - taps.begin() + 1, std::ranges::count(taps, cell) > 1 ? "+" : "");
        const Vec2 corner = ViewOverlay::CellPlace(level, cell) - HalfCell();
        const Vec2 padding{4, 0};
        Sheet().AddRectFilled(Im(corner), Im(corner + FromIm(ImGui::CalcTextSize(text.c_str())) + 2.0f * padding),
                              Gui::Ink(Kit::NAVY), CORNER_RADIUS);
        Sheet().AddText(Im(corner + padding), Gui::Ink(WHITE), text.c_str());
    }
}

void MarkZone(const BeltZone& zone) {
    Outline(ViewOverlay::MarkerPlace(zone.center), glm::abs(GroundScale()) * zone.size / 2.0f, Gui::GOOD, 2);
}

void MarkBelt(const Design& design, std::optional<int> held) {
    const BeltShape& belt = design.belt;
    const Spline loop = SplineOnGround(belt.markers, true);
    for (int point = 0; point < CURVE_POINTS; ++point) {
        // The points stop at 159/160 of the loop, and the closed stroke draws the last stretch
        // back to the first.
        Sheet().PathLineTo(Im(PlaceOf(loop.Position(static_cast<float>(point) / CURVE_POINTS))));
    }
    Sheet().PathStroke(Gui::Ink(WHITE), ImDrawFlags_Closed, 2);

    MarkZone(belt.fireZone);
    // Only the lanes in use are marked, though the shape may have more mouths.
    for (int lane = 0; lane < design.lanes; ++lane) MarkZone(belt.lanes.at(lane).trigger);
    for (int marker = 0; marker < std::ssize(belt.markers); ++marker) {
        // An empty optional equals no number, so nothing is highlighted when no marker is held.
        const bool isHeld = marker == held;
        Dot(ViewOverlay::MarkerPlace(belt.markers[marker]), isHeld ? DOT_RADIUS : MARKER_RADIUS,
            Gui::Ink(isHeld ? Gui::ACCENT : WHITE));
    }
}

}  // namespace

Vec2 ViewOverlay::CellPlace(const LevelFile& level, Cell cell) {
    return PlaceOf(BOARD_ORIGIN + CellPosition(cell, level.columns));
}

Vec2 ViewOverlay::MarkerPlace(Vec2 marker) {
    return PlaceOf(OnGround(marker));
}

void ViewOverlay::LayOut(Desk& desk, const Verdict& verdict, Design& design) {
    ImGui::SetCursorPos({0, 0});
    // The button must be the last widget when the brush, the pull and the hover test ask ImGui
    // about the item. The marks are plain drawing and add no widget, so they don't disturb this.
    ImGui::InvisibleButton("view", ImGui::GetWindowSize(),
                           ImGuiButtonFlags_MouseButtonLeft | ImGuiButtonFlags_MouseButtonRight);
    if (desk.brush.tool == Brush::Tool::RESHAPE) {
        Reshape(design);
        return;
    }
    UseBrush(desk, design);

    const LevelFile& level = design.level;
    MarkBoard(level);
    OutlineCell(level, desk.brush.selected, Gui::ACCENT, 2.5f);
    OutlineCell(level, desk.brush.firstEnd, Gui::GOOD, 4);
    if (ImGui::IsItemHovered()) OutlineCell(level, CellUnderPointer(level), WHITE, 2.5f);
    // A verdict with a problem has no solution, so nothing is drawn for it.
    if (desk.showsOrder) MarkOrder(level, verdict.solution);
}

void ViewOverlay::UseBrush(Desk& desk, Design& design) {
    const bool isHeld = ImGui::IsItemActive() && ImGui::IsAnyMouseDown();
    const std::optional<Cell> cell = isHeld ? CellUnderPointer(design.level) : std::nullopt;
    // The cell is stored before it is compared, on each frame. Pressing on A acts once, holding
    // still does nothing, moving to B acts again, and letting go stores no cell, so that a new
    // press on B counts.
    if (std::exchange(_lastStroked, cell) == cell || !cell) return;

    if (ImGui::IsMouseDown(ImGuiMouseButton_Right)) {
        design.Erase(*cell);
    } else if (ImGui::IsItemActivated()) {
        // ImGui reports the activation only on the frame of the press. A stroke that begins beside
        // the board therefore reaches its first cell as a drag.
        desk.notice = {std::string(desk.brush.Press(design, *cell)), true};
    } else {
        desk.brush.Drag(design, *cell);
    }
}

void ViewOverlay::Reshape(Design& design) {
    const std::optional<int> hovered = ImGui::IsItemHovered() ? MarkerUnderPointer(design.belt) : std::nullopt;
    // The belt is saved as it was at the press, to measure the whole pull from it.
    if (hovered && ImGui::IsItemClicked()) _pull = {*hovered, design.belt};

    if (_pull && !ImGui::IsMouseDown(ImGuiMouseButton_Left)) {
        // The spline is rebuilt once, on release, and only if the belt differs; a mere click
        // leaves it alone. Keeping 1 in 1 thins nothing out.
        if (design.belt != _pull->before) Workbench::BuildSpline(design, 1);
        _pull.reset();
    } else if (_pull && ImGui::IsMouseDragging(ImGuiMouseButton_Left)) {
        // ImGui gives the drag as the total since the press, so each frame starts again from the
        // saved belt. Otherwise totals of 10 and then 20 points would move the marker by 30.
        design.belt = _pull->before;
        // Dividing by the signed scale turns points into ground steps in the right direction: at
        // 20 points a step, a drag of 40 is 2 steps.
        PullMarker(design.belt, _pull->marker, FromIm(ImGui::GetMouseDragDelta()) / GroundScale());
    }
    MarkBelt(design, _pull ? _pull->marker : hovered);
}

}  // namespace tindrel
