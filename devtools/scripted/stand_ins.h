#pragma once

/// The platform's interfaces, each steered through its public members. Those hold from one run of the game to the
/// next. Whatever is not steered works as on the desktop.

#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "platform/desktop/absent_review.h"
#include "platform/desktop/form_consent.h"
#include "platform/desktop/house_ads.h"
#include "platform/desktop/json_remote_values.h"
#include "platform/desktop/local_analytics.h"
#include "platform/desktop/local_attribution.h"
#include "platform/device.h"

namespace tindrel {

/// House ads with a viewer of their own. They run with or without something to draw them.
class ScriptedAds final : public HouseAds {
public:
    enum class Mode {
        FILL,  ///< Ads are watched to their end and then closed.
        NONE,  ///< None loads.
        FAIL,  ///< They load, and fail to display.
        SKIP,  ///< They are closed early.
        WAIT,  ///< They stay until someone closes them.
    };

    struct Request {
        AdFormat format;
        std::string adUnitId;
        std::string placement;  ///< Of a show.
        double time = 0;        ///< Game time.
    };

    Mode mode = Mode::FILL;
    std::set<std::string> unfilledUnits;
    double revenue = 0;
    std::vector<Request> loads;
    std::vector<Request> shows;

    void Load(AdFormat format, const std::string& adUnitId) override;
    bool IsReady(AdFormat format, const std::string& adUnitId) const override;
    void Show(AdFormat format, const std::string& adUnitId, const std::string& placement) override;
    void Pump() override;

private:
    bool Fills(const std::string& adUnitId) const override;
    double Revenue() const override { return revenue; }
    bool Display(const HouseAd& ad) override;
};

class ScriptedAnalytics final : public LocalAnalytics {
public:
    using LocalAnalytics::LocalAnalytics;

    DependencyStatus dependencies = DependencyStatus::AVAILABLE;

private:
    DependencyStatus Dependencies() const override { return dependencies; }
};

class ScriptedAttribution final : public LocalAttribution {
public:
    using LocalAttribution::LocalAttribution;

    std::optional<ConversionReport> conversion;  ///< In place of an organic install.

    std::string DeviceId() override { return "scripted-device"; }

private:
    ConversionReport Conversion() const override { return conversion.value_or(LocalAttribution::Conversion()); }
};

class ScriptedConsent final : public FormConsent {
public:
    enum class Mode {
        ACCEPT,  ///< Answered without a form.
        REFUSE,
        ERROR,       ///< The consent information cannot be updated.
        FORM_ERROR,  ///< The form cannot be shown.
        ASK,         ///< The real form, unless an answer is kept.
    };

    Mode mode = Mode::ACCEPT;
    std::vector<ConsentRequest> requests;

    void Update(const ConsentRequest& request, Reply<const ConsentError&> done) override;
    void ShowFormIfRequired(Reply<const ConsentError&> dismissed) override;
};

class ScriptedReview final : public AbsentReview {
public:
    ReviewError requestError = ReviewError::UNAVAILABLE;
    ReviewError launchError = ReviewError::NONE;
    int launches = 0;

private:
    ReviewError Attempt(Step step) override;
};

class ScriptedDevice final : public Device {
public:
    Reachability reachability = Reachability::LOCAL_AREA_NETWORK;
    int apiLevel = 33;
    bool hasVibrator = true;
    std::vector<std::int64_t> vibrations;  ///< The length of each pulse asked for.
    std::vector<std::string> startedActivities;

    bool Vibrate(std::int64_t milliseconds) override;
    bool Vibrate() override;
    bool Vibrate(std::span<const std::int64_t> pattern, int repeat) override;
    void CancelVibration() override {}
    bool HasVibrator() override { return hasVibrator; }
    Reachability NetworkReachability() const override { return reachability; }
    int AndroidApiLevel() const override { return apiLevel; }
    void StartActivity(const std::string& intentAction) override { startedActivities.push_back(intentAction); }
};

/// A fetch takes one frame, and fails while the device has no network.
class ScriptedRemoteValues final : public JsonRemoteValues {
public:
    std::map<std::string, std::string> values;  ///< What the service holds, as text: "30", "true", "{...}".
    std::optional<std::string> body;            ///< Served in place of the values.
    bool hangs = false;                         ///< No fetch ends while this is set.
    int fetches = 0;                            ///< How many have ended.

private:
    std::optional<Download> Poll() override;
};

}  // namespace tindrel
