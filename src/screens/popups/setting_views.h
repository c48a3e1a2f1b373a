#pragma once

/// The settings. Their switches are `ToggleBtn`s, which need nothing of the popup.

#include "screens/framework/popup.h"

namespace tindrel {

class SettingHomeView final : public Popup {
public:
    static constexpr PopupTraits<SettingHomeView> TRAITS{};

    using Popup::Popup;

    void SetData() {}

    void OnClickClose() { OnClickHide(true); }
};

/// In a level, from which it is also the way out.
class SettingGameplayView final : public Popup {
public:
    static constexpr PopupTraits<SettingGameplayView> TRAITS{};

    using Popup::Popup;

    void SetData() {}

    void OnClickClose();

    /// Asks first when it would cost a life.
    void OnRestartClick();
    void OnHomeClick();
};

}  // namespace tindrel
