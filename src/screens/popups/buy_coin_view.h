#pragma once

#include <string_view>

#include "screens/framework/popup.h"

namespace tindrel {

/// Offers the free coins that an ad earns once in a while.
class BuyCoinView final : public Popup {
public:
    static constexpr PopupTraits<BuyCoinView> TRAITS{};

    using Popup::Popup;

    /// Closes the popups that it takes the place of.
    void SetData();

    void OnGetFree();
    void OnClickClose();

    static void LogResourceCoin(int amount, std::string_view detail, std::string_view reason);

private:
    void OnGranted();
};

}  // namespace tindrel
