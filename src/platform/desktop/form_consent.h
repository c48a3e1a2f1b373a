#pragma once

#include "platform/consent.h"

namespace tindrel {

/// Asks every player once, wherever they are, on a form that the game draws. The answer is kept in the player store.
class FormConsent : public Consent {
public:
    void InitializeAdsCompanion(Reply<bool> done) override;
    void Update(const ConsentRequest& request, Reply<const ConsentError&> done) override;
    void ShowFormIfRequired(Reply<const ConsentError&> dismissed) override;
    bool CanRequestAds() const override;

protected:
    static void Keep(bool accepted);
};

}  // namespace tindrel
