/*
 * Waits for the first remote-config event, runs the consent flow, and starts mediation from its
 * callback if the stored switch is on. The outcome of the fetch is only logged, since `OnCreate`
 * has put a default in the store.
 */
#include "services/consent/check_qc.h"

#include "engine/core/log.h"
#include "engine/core/store.h"
#include "foundation/utils.h"
#include "services/consent/consent_manager.h"
#include "services/sdk/analytics_manager.h"
#include "services/sdk/mediation_manager.h"
#include "services/sdk/qv_data.h"

namespace tindrel {
namespace {

using QuorvaneSDK::AnalyticsManager;

constexpr char SEEDED_KEY[] = "remote_check_qc";

}  // namespace

void CheckQC::OnRemoteConfigFetched(bool isSuccess) {
    // The event can come twice in a run, with false after a faulted first fetch and then with
    // true; consent must be asked once.
    AnalyticsManager::OnRemoteConfigFetched->Unsubscribe(this);
    Log::Info("Check QC: remote values fetched: {}", isSuccess);
    CheckQCState();
}

void CheckQC::CheckQCState() {
    Log::Info("Check QC: checking consent");
    ConsentManager::Instance()->InitConsent(StartAdsIfAllowed);
}

bool CheckQC::CheckCondition() {
    return QuorvaneSDK::QV_Data::GetBoolData(QuorvaneSDK::QV_Config::REMOTE_ADS_ENABLED);
}

void CheckQC::OnCreate() {
    World::Get().KeepAcrossScenes(Self());
    *_instance = this;
    Store& store = Store::Get();
    // Seeds the switch on the first run only, so that later runs keep the value a fetch has stored
    // over it.
    if (store.GetInt(SEEDED_KEY) != 1) {
        store.SetInt(QuorvaneSDK::QV_Config::REMOTE_ADS_ENABLED.Name(), Utils::BoolToInt(_parts.isEnableQC));
        store.SetInt(SEEDED_KEY, 1);
    }
    AnalyticsManager::OnRemoteConfigFetched->Subscribe(this, &CheckQC::OnRemoteConfigFetched);
}

void CheckQC::StartAdsIfAllowed() {
    const bool isAllowed = CheckCondition();
    if (isAllowed) QuorvaneSDK::MediationManager::Instance()->InitializeMediation();
    Log::Info("Check QC Done, value {}", isAllowed ? 't' : 'f');
}

}  // namespace tindrel
