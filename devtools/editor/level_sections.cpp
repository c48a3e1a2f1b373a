/*
 * Lays out the editor's controls for a level's settings, belt and colour groups, and reports the
 * verdict. It is immediate-mode code: a section draws a widget and writes the change into the
 * design on the spot, so later lines of the same frame already work with the new value. Desk
 * carries what outlives a frame without belonging to the design, such as the tool, the thinning
 * and the notice. The verdict is only read here.
 */
#include <fmt/format.h>

#include "editor/desk.h"
#include "editor/workbench.h"
#include "tools/spline_from_points.h"

namespace tindrel {
namespace {

constexpr int GROUP_ROWS = Configs::MAX_BLOCK_ROW_IN_GROUP;
constexpr int MAX_DECIMATE = 4;
constexpr float DIFFICULTY_WIDTH = 96;
constexpr float GROUP_CHIP = 20;
constexpr float GROUP_GAP = 1;
constexpr int GROUPS_PER_LINE = 14;
constexpr char GROUP_PAYLOAD[] = "group";
constexpr const char* ROUTE_NAMES[] = {"Loop", "Lane 0", "Lane 1"};

// BeginCombo returns false while the list is closed, and EndCombo must not be called then, hence
// the early return. The lessons' labels are made only while the list is open, and a lesson without
// steps would throw from at(0).
void PickTutorial(const Document& document, int& tutorial) {
    Gui::Caption("Tutorial");
    const bool hasNone = tutorial == LevelFile::NO_TUTORIAL;
    if (!ImGui::BeginCombo("##tutorial", hasNone ? "None" : fmt::format("Lesson {}", tutorial).c_str())) return;
    if (ImGui::Selectable("None", hasNone)) tutorial = LevelFile::NO_TUTORIAL;
    for (const TutorialData& lesson : document.Tutorials()) {
        const std::string label = fmt::format("{}: {}", lesson.LevelIndex, lesson.Steps.at(0).Description);
        if (ImGui::Selectable(label.c_str(), tutorial == lesson.LevelIndex)) tutorial = lesson.LevelIndex;
    }
    ImGui::EndCombo();
}

void PickShape(const Document& document, Design& design) {
    const BeltShape* stock = document.Belts().Find(design.belt.name);
    // The stock shape is found by name but compared by value, so a belt whose markers were pulled
    // keeps its name and is shown as reshaped. Picking the stock entry again puts the original
    // shape back.
    const bool isStock = stock && *stock == design.belt;
    Gui::Caption("Shape");
    const std::string shown = design.belt.name + (isStock ? "" : " (reshaped)");
    if (!ImGui::BeginCombo("##shape", shown.c_str(), ImGuiComboFlags_HeightLarge)) return;
    for (const BeltShape& shape : document.Belts().shapes) {
        if (ImGui::Selectable(shape.name.c_str(), isStock && stock == &shape)) design.SetBelt(shape);
    }
    ImGui::EndCombo();
}

/// In whole groups. True when it was moved.
bool SlideRows(const char* caption, int& rows, int maxRows) {
    // The slider counts groups while its label gives the exact rows. With G rows to a group, 2G +
    // 1 rows put the handle at 2, and the odd row stays until the handle is moved.
    int groups = rows / GROUP_ROWS;
    Gui::Caption(caption);
    ImGui::PushID(caption);
    // The label is finished text with no placeholder for ImGui to fill in, so the flags keep it
    // from taking a value back out of it, by typing or by rounding.
    const bool isMoved =
        ImGui::SliderInt("##rows", &groups, 1, maxRows / GROUP_ROWS, fmt::format("{} rows", rows).c_str(),
                         ImGuiSliderFlags_NoInput | ImGuiSliderFlags_NoRoundToFormat);
    ImGui::PopID();
    if (isMoved) rows = groups * GROUP_ROWS;
    return isMoved;
}

// The index serves as the ImGui ID, since chips of one colour would otherwise share theirs. Name,
// the drag source and the drop target all refer to the last widget, so they have to follow the
// chip directly.
void EditGroup(Gui& gui, Design& design, int index) {
    BulletData& group = design.level.groups[index];
    ImGui::PushID(index);
    if (Gui::Chip(Gui::Ink(group.Color), GROUP_CHIP, false, group.IsHidden ? "?" : ""))
        group.IsHidden = !group.IsHidden;
    gui.Name(fmt::format("Group.{}", index));
    if (ImGui::BeginDragDropSource()) {
        // ImGui copies the bytes of the payload, so handing it the address of a parameter is fine.
        ImGui::SetDragDropPayload(GROUP_PAYLOAD, &index, sizeof index);
        Gui::Chip(Gui::Ink(group.Color), GROUP_CHIP, true);
        ImGui::EndDragDropSource();
    }
    if (ImGui::BeginDragDropTarget()) {
        const ImGuiPayload* dropped = ImGui::AcceptDragDropPayload(GROUP_PAYLOAD);
        // The payload is null until the mouse is let go over this chip. The move may change which
        // group stands at this index, so the reference above is not used after it.
        if (dropped) design.MoveGroup(*static_cast<const int*>(dropped->Data), index);
        ImGui::EndDragDropTarget();
    }
    ImGui::PopID();
}

// Takes the wins as parts of a thousand and rounds to the nearest percent: 994 gives 99, 995 gives
// 100, and 4 gives 0.
int Percent(const Odds& odds) {
    return (odds.won + 5) / 10;
}

}  // namespace

void LevelSection(Gui& gui, const Document& document, Design& design) {
    using enum Configs::TYPE_LEVEL;
    LevelFile& level = design.level;
    Gui::Heading("Level");
    Gui::Caption("Difficulty");
    for (const auto& [label, type] : {std::pair("Normal", NORMAL), {"Hard", HARD}, {"Very hard", SUPPER_HARD}}) {
        // Normal is the first entry, so it starts the row and the others join it.
        if (type != NORMAL) ImGui::SameLine();
        if (gui.Choice(label, level.difficulty == type, DIFFICULTY_WIDTH)) level.difficulty = type;
    }
    gui.Numbers("Deck slots", level.slots, 1, Configs::MAX_DECK);
    PickTutorial(document, level.tutorial);
}

void BeltSection(Gui& gui, Desk& desk, const Document& document, Design& design) {
    Gui::Heading("Belt");
    PickShape(document, design);
    if (desk.brush.tool == Brush::Tool::RESHAPE) {
        gui.Numbers("Keep 1 in", desk.decimate, 1, MAX_DECIMATE);
        // The spline is built only on a click, because the button comes first in the condition. A
        // negative width as tiny as this makes ImGui stretch the button to the right edge.
        if (gui.Button(SplineFromPoints::BUILD_COMMAND, -FLT_MIN) && !Workbench::BuildSpline(design, desk.decimate)) {
            desk.notice = {"Too few markers would be left for a loop.", true};
        }
        Gui::Tip("Thins the markers out, and fits the loop's rows to its length.");
    }
    if (gui.Numbers("Lanes", design.lanes, 0, static_cast<int>(design.belt.lanes.size()))) design.ShareRows();
    // Without lanes there is nothing to share, so the slider is left out.
    if (design.lanes > 0 && SlideRows("On the loop", design.loopRows, design.belt.mainRows)) design.ShareRows();

    std::vector<int>& laneRows = design.level.data.CountSideRows;
    // Both lanes are indexed below, so a level with fewer has to leave here.
    if (laneRows.size() < LevelFile::MAX_LANES) return;
    const int inLanes = laneRows[0] + laneRows[1];
    // One row is held back so that lane 1 never runs empty. With G rows to a group and 3G in the
    // lanes, the slider ends at (3G - 1) / G = 2 groups, which leaves G for lane 1. At 2G there
    // would be one choice only, so no slider is shown.
    if (inLanes > 2 * GROUP_ROWS && SlideRows("In lane 0", laneRows[0], inLanes - 1))
        laneRows[1] = inLanes - laneRows[0];
}

void GroupsSection(Gui& gui, Design& design) {
    Gui::Heading("Colour groups");
    Gui::Paragraph(Gui::FAINT, "Drag to reorder. Click one in a lane to hide it.");
    ImGui::PushStyleVar(ImGuiStyleVar_FramePadding, {0, 0});
    float lineStart = 0;
    for (int index = 0, inRoute = 0; index < std::ssize(design.level.groups); ++index, ++inRoute) {
        const int route = design.RouteOfGroup(index);
        // A new route starts a captioned row and counts its chips from 0 again. The route indexes
        // ROUTE_NAMES, so it must lie between 0 and 2.
        if (index == 0 || route != design.RouteOfGroup(index - 1)) {
            Gui::Caption(ROUTE_NAMES[route]);
            lineStart = ImGui::GetCursorPosX();
            inRoute = 0;
        } else if (inRoute % GROUPS_PER_LINE == 0) {
            // ImGui has already gone to a new line by itself, so only the indent is set. Chips 0
            // to 13 of a route fill its first line, and chip 14 starts the next one under chip 0.
            ImGui::SetCursorPosX(lineStart);
        } else {
            ImGui::SameLine(0, GROUP_GAP);
        }
        EditGroup(gui, design, index);
    }
    ImGui::PopStyleVar();
    if (gui.Button("Rebuild shooter list", -FLT_MIN)) Workbench::RebuildShooterList(design);
    Gui::Tip("Lists the piglets from the front of the board to its back, and lines the groups up to match.");
}

void VerdictSection(Desk& desk, const Verdict& verdict) {
    // The solution and the odds mean something only when there is no problem, so they are read in
    // this branch alone.
    if (verdict.problem.empty()) {
        ImGui::AlignTextToFramePadding();
        Gui::Paragraph(Gui::GOOD,
                       fmt::format("Can be won, in {} taps.  Random taps win {}%, and a greedy player {}%.",
                                   verdict.solution.size(), Percent(verdict.random), Percent(verdict.greedy)));
        ImGui::SameLine();
        ImGui::Checkbox("Show the order", &desk.showsOrder);
    } else {
        Gui::FittedParagraph(Gui::BAD, fmt::format("Not ready: {}.", verdict.problem));
    }
    if (!verdict.warnings.empty()) Gui::Paragraph(Gui::ACCENT, fmt::format("{}", fmt::join(verdict.warnings, "  ")));
    Gui::FittedParagraph(desk.notice.isBad ? Gui::BAD : WHITE, desk.notice.text);
}

}  // namespace tindrel
