/*
 * Offers one booster at a time for coins or a rewarded ad. SetData turns the pressed booster
 * button into an Offer and fills the texts from the booster's data. Both ways to pay end in
 * Deliver, which runs the grant, closes the popup, shows the gain and sends the event. The coin
 * way delivers the stored offer, the ad way its own copy.
 */
#include "screens/popups/get_view.h"

#include <fmt/format.h>

#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "foundation/text_utils.h"
#include "foundation/user_data.h"
#include "screens/framework/feedback.h"
#include "screens/framework/ui_manager.h"
#include "screens/hud/btn_booster.h"
#include "screens/popups/coin_records.h"
#include "services/sdk/mediation_manager.h"
#include "services/sdk/sdk_manager.h"
#include "services/statistics/resources_statistics.h"

namespace tindrel {

void GetView::SetData(BtnBooster& btnBooster, Grant callBack, bool /*isAllowCoin*/) {
    const BootersData* data = _parts.dataBootersSO.Find(btnBooster.BoosterType());
    _offer = {.btnBooster = btnBooster,
              .booster = Utils::ToLower(ToString(btnBooster.BoosterType())),
              .grant = std::move(callBack),
              .price = data ? data->price : 0,
              .adReward = BtnBooster::AdReward()};

    // A booster that has no price is not for sale.
    _parts.frameButton->SetActive(data != nullptr);
    // The offer has been replaced by now even without data, so ReportedName already follows the
    // new booster, while title, description and icon keep their earlier content.
    if (!data) return;
    _parts.txtTitle->SetText(data->title);
    _parts.txtDescription->SetText(data->description);
    _parts.imgIcon->SetPicture(data->icon);
    _parts.txtPrice->SetText(std::to_string(_offer.price));
    _parts.txtGetBooster->SetText(fmt::format("Get + {}", _offer.adReward));
}

void GetView::OnClickCoin() {
    PlayButtonSound();
    VibrateLightest();
    if (!IsAllowClick) return;
    // An offer at 300 with 299 coins opens the shop and returns before the balance, the report or
    // the stock is touched.
    if (UserData::Coin() < _offer.price) return UIManager::Instance()->CallShowShop("booster");

    UserData::AddCoin(-_offer.price);
    LogResourceCoin(_offer.price, "buy_" + _offer.booster);
    Deliver(_offer, false);
}

void GetView::OnClickReward() {
    PlayButtonSound();
    // The offer is copied into the callback, because SetData may replace _offer while the ad runs.
    // What is granted, counted and reported then still belongs to the ad that was started.
    const auto onAdEnded = [view = Ref<GetView>(this), offer = _offer](bool isRewarded) {
        if (!isRewarded || !view) return;
        VibrateLightest();
        view->Deliver(offer, true);
    };
    QuorvaneSDK::MediationManager::Instance()->ShowRewarded(_offer.booster, onAdEnded);
}

void GetView::OnClickClose() {
    if (!IsAllowClick) return;
    OnClickHide(true);
    PlayButtonSound();
    UIManager::Instance()->ShowHeartTimer(false);
}

void GetView::Deliver(const Offer& offer, bool isAds) {
    CallIfSet(offer.grant, isAds);
    _parts.frameButton->SetActive(false);
    Dismiss(true);
    UIManager::Instance()->ShowHeartTimer(false);

    // The count only feeds the gain display; the stock itself was changed by the grant above. The
    // button is tested because it may be gone by the time an ad ends.
    const int count = isAds ? offer.adReward : BtnBooster::COIN_PACK;
    if (offer.btnBooster) offer.btnBooster->ShowBoosterGain(*_parts.imgIcon, count);
    // For the booster "move" at level 12 this sends "get_move_ad_level_12" after an ad and
    // "get_move_gold_level_12" after a purchase.
    QuorvaneSDK::SDKManager::AddTrackingEvent(
        fmt::format("get_{}_{}_level_{}", offer.booster, isAds ? "ad" : "gold", UserData::CurrentLevel()));
}

void GetView::LogResourceCoin(int amount, std::string_view reason) {
    ResourcesStatistics::Instance().LogResourceSpend(CoinRecords::InLevel(amount, reason));
}

}  // namespace tindrel
