#pragma once

#include <string>
#include <vector>

#include "engine/core/per_run.h"
#include "engine/scene/component.h"
#include "platform/consent.h"

namespace tindrel {

/// Takes the player through the privacy consent, with game time stopped while its form is up.
class ConsentManager final : public Component {
public:
    struct Parts {
        bool isDebug = false;  ///< The test devices are treated as if they were in the EEA.
        std::vector<std::string> testDeviceIds;
    };

    explicit ConsentManager(Parts parts) : _parts(std::move(parts)) {}

    static Ref<ConsentManager> Instance() { return *_instance; }

    /// The callback runs when the player has consented or could not be asked, and never after a refusal. The other two
    /// run before and after the form. Each may be empty.
    void InitConsent(Callback callback, Callback pauseFunc = {}, Callback resumeFunc = {});

private:
    void OnCreate() override;
    void Init();
    void OnConsentUpdated(const ConsentError& error);
    void OnFormDismissed(const ConsentError& error);

    static inline PerRun<Ref<ConsentManager>> _instance;

    Parts _parts;
    Callback _callback;
    Callback _pauseFunc;
    Callback _resumeFunc;
    float _scaleBeforeForm = 1;
};

}  // namespace tindrel
