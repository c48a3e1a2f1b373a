#pragma once

#include "platform/review.h"

namespace tindrel {

/// A desktop has no store to rate the game in, so every operation ends as unavailable.
class AbsentReview : public Review {
public:
    std::unique_ptr<ReviewManager> CreateManager() override;

protected:
    enum class Step { REQUEST, LAUNCH };

    virtual ReviewError Attempt(Step /*step*/) { return ReviewError::UNAVAILABLE; }

private:
    class Manager;
};

}  // namespace tindrel
