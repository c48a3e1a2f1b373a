#pragma once

#include "screens/framework/popup.h"

namespace tindrel {

/// Asks before a restart that costs a life.
class RestartView final : public Popup {
public:
    static constexpr PopupTraits<RestartView> TRAITS{};

    using Popup::Popup;

    void SetData() {}

    void OnConfirmClick();
    void OnClickClose() { OnClickHide(true); }
};

}  // namespace tindrel
