/*
 * Answers both steps of a store review with the error that Attempt picks, delivered through a
 * shared result that the caller watches.
 */
#include "platform/desktop/absent_review.h"

#include "platform/platform.h"

namespace tindrel {

class AbsentReview::Manager final : public ReviewManager {
public:
    explicit Manager(AbsentReview& review) : _review(review) {}

    ReviewOperation RequestReviewFlow() override { return Begin(Step::REQUEST); }
    ReviewOperation LaunchReviewFlow(const ReviewTicket& /*ticket*/) override { return Begin(Step::LAUNCH); }

private:
    ReviewOperation Begin(Step step) {
        auto result = std::make_shared<ReviewResult>();
        // Attempt is asked during the call, but the result is filled only when the posted task
        // runs; the shared pointer keeps it alive until then.
        Platform::Post([result, error = _review.Attempt(step)] { *result = {.isDone = true, .error = error}; });
        return result;
    }

    AbsentReview& _review;
};

std::unique_ptr<ReviewManager> AbsentReview::CreateManager() {
    return std::make_unique<Manager>(*this);
}

}  // namespace tindrel
