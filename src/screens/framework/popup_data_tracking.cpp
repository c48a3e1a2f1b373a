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
    // A press that the popup ignores, while it comes up or goes, was no click on it.
    if (const Popup* popup = Self().GetInParents<Popup>(); popup && !popup->IsAllowClick) return;
    PlayerStatistics::Instance().LogPopupStatus(Utils::ToSnakeCase(_name), "click", NameOf(_triggerButton));
}

}  // namespace tindrel
