/*
 * Answers what is on the screen by walking the canvases in drawing order. HitTest looks for the
 * node that a pointer would reach, while the lists gather the shown widgets of one type with their
 * centers and then drop those that are of no use to the caller.
 */
#include "engine/ui/ui_query.h"

#include "engine/core/display.h"
#include "engine/ui/canvas_walk.h"
#include "engine/ui/label.h"
#include "engine/ui/text_field.h"

namespace tindrel::UiQuery {
namespace {

template <class T>
std::vector<Shown<T>> AllShown() {
    const Area screen{{0, 0}, Display::Size()};
    std::vector<Shown<T>> shown;
    WalkAllCanvases([&](const CanvasItem& item) {
        T* widget = item.node.Get<T>();
        if (!widget || !widget->Enabled() || !item.IsVisible()) return;
        const Vec2 center = item.ScreenArea().Center();
        // Without a clip the screen stands in for it. Only the middle counts: on a screen 1000
        // wide, a widget from 900 to 1200 has its center at 1050 and is left out.
        if (screen.Contains(center) && item.clip.value_or(screen).Contains(center)) shown.push_back({widget, center});
    });
    return shown;
}

}  // namespace

Node* HitTest(Vec2 screenPoint) {
    Node* topmost = nullptr;
    WalkAllCanvases([&](const CanvasItem& item) {
        if (!item.rect || !item.rect->TakesPointer || !item.Covers(screenPoint)) return;
        const auto* filter = item.node.Get<PointerFilter>();
        // Later items are drawn over earlier ones, so each match replaces the last. A filter that
        // refuses the point leaves the node beneath as the answer.
        if (!filter || filter->IsRaycastLocationValid(screenPoint)) topmost = &item.node;
    });
    return topmost;
}

std::vector<Shown<Label>> Labels() {
    auto labels = AllShown<Label>();
    std::erase_if(labels, [](const auto& label) { return label.widget->Text().empty() || label.widget->Color.a <= 0; });
    return labels;
}

std::vector<Shown<TextField>> TextFields() {
    return AllShown<TextField>();
}

std::vector<Shown<Control>> Controls() {
    auto controls = AllShown<Control>();
    std::erase_if(controls, [](const auto& control) { return control.widget->Name.empty(); });
    return controls;
}

}  // namespace tindrel::UiQuery
