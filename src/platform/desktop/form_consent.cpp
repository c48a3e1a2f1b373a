/*
 * Keeps the player's consent as one integer in the store and works out every answer from it.
 * ShowFormIfRequired asks through the presenter found in the world only while no answer is kept;
 * CanRequestAds then reads the same key.
 */
#include "platform/desktop/form_consent.h"

#include "engine/core/store.h"
#include "engine/scene/world.h"
#include "platform/desktop/presenters.h"
#include "platform/platform.h"

namespace tindrel {
namespace {

constexpr char ANSWER_KEY[] = "PrivacyConsent";
// Kept apart from DECLINED, so that a player who refused is not asked again.
constexpr int UNANSWERED = -1;
constexpr int DECLINED = 0;
constexpr int ACCEPTED = 1;

int KeptAnswer() {
    return Store::Get().GetInt(ANSWER_KEY, UNANSWERED);
}

}  // namespace

void FormConsent::InitializeAdsCompanion(Reply<bool> done) {
    Platform::Post([done = std::move(done)] { done(true); });
}

void FormConsent::Update(const ConsentRequest& /*request*/, Reply<const ConsentError&> done) {
    Platform::Post([done = std::move(done)] { done(std::nullopt); });
}

void FormConsent::ShowFormIfRequired(Reply<const ConsentError&> dismissed) {
    if (KeptAnswer() == ACCEPTED || KeptAnswer() == DECLINED) {
        dismissed(std::nullopt);
    } else if (auto* presenter = World::Get().Find<ConsentPresenter>()) {
        presenter->Ask([dismissed](bool accepted) {
            // The answer is stored before the reply, so a caller that checks CanRequestAds in it
            // sees the new choice.
            Keep(accepted);
            dismissed(std::nullopt);
        });
    } else {
        // Nothing is stored here, so a later call can still ask.
        dismissed("there is nothing to show the form");
    }
}

bool FormConsent::CanRequestAds() const {
    return KeptAnswer() == ACCEPTED;
}

void FormConsent::Keep(bool accepted) {
    Store::Get().SetInt(ANSWER_KEY, accepted ? ACCEPTED : DECLINED);
}

}  // namespace tindrel
