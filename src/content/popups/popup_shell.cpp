/*
 * Assembles the frame that popups stand on and hooks their buttons up to analytics. `AddDialog` is
 * `AddShell` plus a panel, for popups that want the standard look.
 */
#include "content/popups/popup_shell.h"

namespace tindrel {

using namespace Kit;

Popup::Shell AddShell(Node& root, Pause pause) {
    Rect::Of(root).SetPlace(Whole());
    // The mask is created before the panel group, so it lies behind the content.
    return {
        .mask = AddBackdrop(root, NIGHT), .panel = AddGroup(root, Whole(), "Panel"), .isPause = pause == Pause::YES};
}

Dialog AddDialog(Node& root, const PanelLook& look, Pause pause) {
    const Popup::Shell shell = AddShell(root, pause);
    return {shell, AddPanel(shell.panel->Self(), look)};
}

void TrackPresses(Button& button, const Popup& popup, PopupDataTracking::TRIGGER_BUTTON trigger,
                  PopupDataTracking::WhileMoving whileMoving) {
    // Subscribed rather than bound, so that the button keeps the name of its operation.
    auto& tracking = button.Self().Add<PopupDataTracking>(TypeName(typeid(popup)), trigger, whileMoving);
    button.OnClick.Subscribe(&tracking, &PopupDataTracking::LogEvent);
}

}  // namespace tindrel
