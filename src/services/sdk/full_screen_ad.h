#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/scene/component.h"
#include "platform/ads.h"

namespace tindrel::QuorvaneSDK {

/// Hears how a request for an ad has ended. It may be empty. It runs frames later, so it should hold `Ref`s.
using AdCallback = std::function<void(bool isSuccess)>;

/// What interstitial and rewarded ads share: keeping one ad loaded, and answering the pending request once.
///
/// The ad units are tiers, from the highest price floor down. With bid floors a failed load moves on to the next tier;
/// without, only the last is loaded. Failures are retried after a growing delay of game time.
class FullScreenAd : public Component {
public:
    /// With no ad units the format stays uninitialised.
    virtual void Initialize(std::vector<std::string> adUnitIds, bool isEnableBidFloor);

protected:
    /// What sets one format's reports and back-off apart.
    struct Traits {
        AdFormat format;
        const char* logName;
        const char* adType;
        const char* loadedEvent;
        int backOffOffset;  ///< A retry waits 2 to the power of the failed passes plus this,
        int maxBackOff;     ///< or of this if that is less.
    };

    explicit FullScreenAd(const Traits& traits) : _traits(traits) {}

    bool IsInit() const { return _isInit; }
    std::string CurrentAdUnit() const;
    void Load();
    void LoadFromFirstTier();

    /// An earlier request that is still pending is never answered.
    void BeginRequest(std::string placement, AdCallback callBack);
    bool IsReady(const std::string& adUnitId) const;
    void Show(const std::string& adUnitId) const;
    void Answer(bool isSuccess);

    virtual void OnDisplayed(const AdInfo& adInfo) = 0;
    virtual void OnHidden(const AdInfo& adInfo) = 0;
    virtual void OnDisplayFailed(const AdError& error);

private:
    void OnLoaded(const AdInfo& adInfo);
    void OnLoadFailed(const AdError& error);

    Traits _traits;
    std::vector<std::string> _adUnitId;
    bool _isEnableBidFloor = false;
    bool _isInit = false;
    std::size_t _currentAdTiers = 0;
    int _retryAttempt = 0;  ///< Passes through all tiers without a fill.
    AdCallback _callBack;
    std::string _placement;
};

}  // namespace tindrel::QuorvaneSDK
