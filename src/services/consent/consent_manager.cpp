/*
 * Runs a consent request as a chain of platform callbacks: update the consent state, show the form
 * if required, then decide whether the caller's main callback runs. Game time stops just before
 * the form step and is given back on dismissal. The callbacks are held as members, so a new
 * `InitConsent` replaces those of a request still under way.
 */
#include "services/consent/consent_manager.h"

#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/scene/world.h"
#include "platform/platform.h"

namespace tindrel {
namespace {

void LogCompanionStart(bool hasStarted) {
    if (hasStarted) {
        Log::Info("The consent service's ads companion has started");
    } else {
        Log::Error("The consent service's ads companion failed to start");
    }
}

}  // namespace

void ConsentManager::InitConsent(Callback callback, Callback pauseFunc, Callback resumeFunc) {
    _callback = std::move(callback);
    _pauseFunc = std::move(pauseFunc);
    _resumeFunc = std::move(resumeFunc);
    Init();
}

void ConsentManager::OnCreate() {
    *_instance = this;
    Platform::Consent().InitializeAdsCompanion({this, LogCompanionStart});
    World::Get().KeepAcrossScenes(Self());
}

void ConsentManager::Init() {
    ConsentRequest request{.underAgeOfConsent = false};
    if (_parts.isDebug) request.debug = {ConsentRequest::Geography::EEA, _parts.testDeviceIds};
    Platform::Consent().Update(request, {this, &ConsentManager::OnConsentUpdated});
}

void ConsentManager::OnConsentUpdated(const ConsentError& error) {
    // Without an updated state the form is not tried; time has not been touched yet, so there is
    // nothing to restore.
    if (error) {
        CallIfSet(_callback);
        return;
    }
    _scaleBeforeForm = Time::Scale();
    Time::SetScale(0);
    CallIfSet(_pauseFunc);
    Platform::Consent().ShowFormIfRequired({this, &ConsentManager::OnFormDismissed});
}

void ConsentManager::OnFormDismissed(const ConsentError& error) {
    // A pausing popup that finished closing under the form has resumed the game already, and must not be undone.
    if (Time::Scale() == 0) Time::SetScale(_scaleBeforeForm);
    CallIfSet(_resumeFunc);
    // Reached after a refusal as well, with time and the resume callback already dealt with, so
    // the game goes on without the main callback.
    if (error || Platform::Consent().CanRequestAds()) CallIfSet(_callback);
}

}  // namespace tindrel
