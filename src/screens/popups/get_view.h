#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "data/data_booters_so.h"
#include "screens/framework/popup.h"

namespace tindrel {

class BtnBooster;
class Label;

/// The offer of a booster whose stock is empty: a pack for coins, or some for a rewarded ad.
class GetView final : public Popup {
public:
    static constexpr PopupTraits<GetView> TRAITS{};

    /// Adds the boosters to the stock.
    using Grant = std::function<void(bool isAds)>;

    struct Parts {
        Ref<Label> txtTitle;
        Ref<Label> txtDescription;
        Ref<Image> imgIcon;
        Ref<Label> txtPrice;
        Ref<Label> txtGetBooster;
        Ref<Node> frameButton;  ///< Holds the two ways to get it.
        DataBootersSO dataBootersSO;
    };

    GetView(Shell shell, Parts parts) : Popup(std::move(shell)), _parts(std::move(parts)) {}

    void SetData(BtnBooster& btnBooster, Grant callBack, bool isAllowCoin);

    /// What analytics calls the present offer: "get_booster_move".
    std::string ReportedName() const override { return "get_booster_" + _offer.booster; }

    /// Short of coins, it opens the shop over the offer.
    void OnClickCoin();

    /// An ad that was watched pays, whatever has become of the popup in the meantime.
    void OnClickReward();
    void OnClickClose();

    static void LogResourceCoin(int amount, std::string_view reason);

private:
    struct Offer {
        Ref<BtnBooster> btnBooster;
        std::string booster;  ///< Its type, in lower case.
        Grant grant;
        int price = 0;
        int adReward = 1;
    };

    void Deliver(const Offer& offer, bool isAds);

    Parts _parts;
    Offer _offer;
};

}  // namespace tindrel
