#include "screens/popups/notice_views.h"

#include "foundation/text_utils.h"
#include "screens/framework/feedback.h"
#include "services/sdk/mediation_manager.h"
#include "services/statistics/player_statistics.h"

namespace tindrel {

void IncomingAdsView::OnClickClose() {
    // "Got it" is taken from the moment the notice shows, also while it still pops in, and once.
    if (!Dismiss(true)) return;
    QuorvaneSDK::MediationManager::Instance()->ShowInterstitials(PLACEMENT);
    // The reports have always had this spelling.
    PlayerStatistics::Instance().LogPopupStatus(Utils::GetPopupName<IncomingAdsView>(), "click", "comfirm");
}

void CancelView::OnClickClose() {
    if (!IsAllowClick) return;
    OnClickHide(true);
    PlayButtonSound();
}

}  // namespace tindrel
