/*
 * Assembles the online services as components on one node and hands the attribution component back
 * to the caller. The ad formats go on first, then the mediation manager, which receives the
 * Android and iOS ad units from the platform settings. ServiceScreens joins the same node and
 * answers two presenter interfaces by instantiating a node tree, with the drawing left to the view
 * builders.
 */
#include "content/services/services_template.h"

#include "content/services/consent_form_view.h"
#include "content/services/house_ad_view.h"
#include "platform/desktop/presenters.h"
#include "platform/platform.h"
#include "services/consent/check_qc.h"
#include "services/consent/consent_manager.h"
#include "services/network/network_manager.h"
#include "services/sdk/analytics_manager.h"
#include "services/sdk/attribution_component.h"
#include "services/sdk/interstitials.h"
#include "services/sdk/mediation_manager.h"
#include "services/sdk/rewarded.h"
#include "services/sdk/sdk_manager.h"
#include "services/statistics/statistics_reporting.h"

namespace tindrel {
namespace {

/// Draws for the services that have no screens of their own.
class ServiceScreens final : public Component, public HouseAdPresenter, public ConsentPresenter {
public:
    void Present(Ref<const HouseAd> ad) override {
        Instantiate([&ad](Node& root) { BuildHouseAd(root, ad); }, &Self());
    }

    void Ask(std::function<void(bool)> answer) override {
        // The builder borrows `answer` by reference and moves it out, so it has to run before Ask
        // returns and can hand the callback over just once.
        Instantiate([&answer](Node& root) { BuildConsentForm(root, std::move(answer)); }, &Self());
    }
};

}  // namespace

AttributionComponent& BuildServices(Node& root) {
    using namespace QuorvaneSDK;

    root.Name = "Services";
    root.Add<StatisticsReporting>();
    root.Add<AnalyticsManager>();
    root.Add<SDKManager>();

    const ServiceSettings& settings = Platform::Settings();
    root.Add<Interstitials>();
    root.Add<Rewarded>();
    root.Add<Banner>();
    root.Add<Mrec>();
    root.Add<MediationManager>(MediationManager::Parts{.android = settings.androidAdUnits, .ios = settings.iosAdUnits});

    root.Add<ConsentManager>(ConsentManager::Parts{.isDebug = false});
    root.Add<CheckQC>(CheckQC::Parts{.isEnableQC = true});
    root.Add<NetworkManager>();
    root.Add<ServiceScreens>();
    return root.Add<AttributionComponent>();
}

}  // namespace tindrel
