#pragma once

/// What the popups' templates have in common.

#include "content/kit/panel.h"
#include "engine/scene/catalogue.h"
#include "screens/framework/popup.h"
#include "screens/framework/popup_data_tracking.h"

namespace tindrel {

enum class Pause { NO, YES };

/// The backdrop, and an empty panel group as large as the screen to build on.
Popup::Shell AddShell(Node& root, Pause pause);

struct Dialog {
    Popup::Shell shell;
    Node& panel;  ///< Takes the content.
};

/// A shell with the kit's panel on it.
Dialog AddDialog(Node& root, const Kit::PanelLook& look, Pause pause);

/// Reports the button's presses under the popup's name. The report comes before the operation, which may open or
/// close popups of its own, so bind the operation after this.
void TrackPresses(Button& button, const Popup& popup, PopupDataTracking::TRIGGER_BUTTON trigger,
                  PopupDataTracking::WhileMoving whileMoving = PopupDataTracking::WhileMoving::IGNORED);

/// Binds the button to an operation of the popup, and reports its presses. This is how every popup button whose presses
/// analytics hear of is bound.
template <auto Method, class View>
void BindTracked(Button& button, View& view, PopupDataTracking::TRIGGER_BUTTON trigger,
                 PopupDataTracking::WhileMoving whileMoving = PopupDataTracking::WhileMoving::IGNORED) {
    TrackPresses(button, view, trigger, whileMoving);
    button.Bind<Method>(view);
}

/// Puts a popup's template where `UIManager` looks for it.
template <class T>
void RegisterPopup(T& (*build)(Node& root)) {
    Catalogue::Get().Add("Popups/" + TypeName<T>(), build);
}

}  // namespace tindrel
