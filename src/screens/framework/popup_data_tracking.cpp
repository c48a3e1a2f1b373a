#include "screens/framework/popup_data_tracking.h"

#include "engine/scene/node.h"
#include "foundation/text_utils.h"
#include "screens/framework/popup.h"
#include "services/statistics/player_statistics.h"

namespace tindrel {
namespace {

std::string_view NameOf(PopupDataTracking::TRIGGER_BUTTON button) {
    using enum PopupDataTracking::TRIGGER_BUTTON;
    switch (button) {
        case USE_COIN: return "use_coin";
        case WATCH_ADS: return "watch_ads";
        case CLOSE: return "close";
        case CONFIRM: return "confirm";
    }
    return {};
}

}  // namespace

void PopupDataTracking::LogEvent() {
    const Popup* popup = Self().GetInParents<Popup>();
    // A press that the popup ignores, while it comes up or goes, was no click on it.
    if (popup && !popup->IsAllowClick && _whileMoving == WhileMoving::IGNORED) return;
    // The popup's own name for itself may tell what it offers.
    const std::string name = popup ? popup->ReportedName() : Utils::ToSnakeCase(_name);
    PlayerStatistics::Instance().LogPopupStatus(name, "click", NameOf(_triggerButton));
}

}  // namespace tindrel
