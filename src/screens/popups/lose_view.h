#pragma once

#include "screens/popups/lives_popup.h"

namespace tindrel {

/// The level is lost: another try for a life, or the way home for nothing.
class LoseView final : public LivesPopup {
public:
    static constexpr PopupTraits<LoseView> TRAITS{};

    using LivesPopup::LivesPopup;

    void SetData();
    void OnShow() override;

    void OnTryAgainClick();
    void OnHomeClick();
};

}  // namespace tindrel
