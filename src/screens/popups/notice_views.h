#pragma once

/// Popups that say one thing and have one button.

#include "screens/framework/popup.h"

namespace tindrel {

/// Announces, once in an installation, that ads will now follow wins. Closing it asks for the first.
class IncomingAdsView final : public Popup {
public:
    static constexpr PopupTraits<IncomingAdsView> TRAITS{};
    static constexpr char PLACEMENT[] = "finish_level_win";

    using Popup::Popup;

    void SetData() {}

    void OnClickClose();
};

class CancelView final : public Popup {
public:
    static constexpr PopupTraits<CancelView> TRAITS{.isShowReported = false};

    using Popup::Popup;

    void SetData() {}

    void OnClickClose();
};

}  // namespace tindrel
