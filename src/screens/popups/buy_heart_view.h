#pragma once

#include <string>
#include <string_view>

#include "screens/popups/lives_popup.h"

namespace tindrel {

/// One life for an ad, or all of them for coins.
class BuyHeartView final : public LivesPopup {
public:
    static constexpr PopupTraits<BuyHeartView> TRAITS{};

    using LivesPopup::LivesPopup;

    /// With `continuePlaying` the player was on the way into a level, which then starts once there is a life for it.
    void SetData(bool continuePlaying, std::string_view placementDetail);

    void OnGetFreeClick();
    void OnBuyHeartClick();
    void OnClickClose();

    void LogResourceCoin(int amount, std::string_view reason) const;

private:
    void GrantAndClose(int lives, std::string_view reason, std::string_view event);

    bool _continuePlaying = false;
    std::string _placementDetail;
};

}  // namespace tindrel
