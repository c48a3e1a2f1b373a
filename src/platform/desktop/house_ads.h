#pragma once

#include <map>
#include <memory>
#include <set>

#include "platform/ads.h"
#include "platform/desktop/presenters.h"

namespace tindrel {

/// Fills every request with the game's own ad, which holds game time still while it shows. A rewarded one pays once
/// its countdown has run out, and not if it is closed before.
class HouseAds : public Ads {
public:
    /// What the game has set for this run. House ads are the same for everyone, so only the debugger looks at it.
    struct Configuration {
        std::vector<std::string> adUnitIds;
        std::map<std::string, std::string> extraParameters;  ///< That of one unit is under "unit/key".
        bool hasUserConsent = false;
        bool doNotSell = false;
        std::string userId;
    };

    std::string PlatformName() const override;
    void SetExtraParameter(const std::string& key, const std::string& value) override;
    void SetUnitExtraParameter(const std::string& adUnitId, const std::string& key, const std::string& value) override;
    void SetHasUserConsent(bool hasConsent) override { _configuration.hasUserConsent = hasConsent; }
    void SetDoNotSell(bool doNotSell) override { _configuration.doNotSell = doNotSell; }
    void SetUserId(const std::string& userId) override { _configuration.userId = userId; }
    void Initialize(const std::vector<std::string>& adUnitIds, Reply<> done) override;
    void ShowDebugger() override;
    void Load(AdFormat format, const std::string& adUnitId) override;
    bool IsReady(AdFormat format, const std::string& adUnitId) const override;
    void Show(AdFormat format, const std::string& adUnitId, const std::string& placement) override;

    void Pump() override;
    void EndRun() override;

    const Configuration& Configured() const { return _configuration; }

    /// Null while none is on screen.
    const HouseAd* Showing() const { return _showing.get(); }

protected:
    virtual bool Fills(const std::string& /*adUnitId*/) const { return true; }
    virtual double Revenue() const { return 0; }

    /// False when the ad cannot be put on screen.
    virtual bool Display(const HouseAd& ad);

private:
    AdInfo InfoOf(AdFormat format, const std::string& adUnitId, const std::string& placement) const;
    void PostForShowing(Event<const AdInfo&>& event) const;
    void Close();

    Configuration _configuration;
    std::set<std::pair<AdFormat, std::string>> _loaded;
    std::unique_ptr<HouseAd> _showing;
    AdFormat _showingFormat = AdFormat::INTERSTITIAL;
    AdInfo _showingInfo;
};

}  // namespace tindrel
