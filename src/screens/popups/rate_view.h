#pragma once

#include "screens/framework/popup.h"

namespace tindrel {

/// Invites the player to rate the game in the store's own sheet. It stays open when that sheet cannot be had.
class RateView final : public Popup {
public:
    static constexpr PopupTraits<RateView> TRAITS{.layer = PopupLayer::BELOW_TOP_BAR};

    using Popup::Popup;

    void SetData() {}

    void OnClickClose();
    void OnRate();

private:
    Routine Review();

    RoutineRef _review;
};

}  // namespace tindrel
