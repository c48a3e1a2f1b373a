#pragma once

#include <memory>
#include <string>

#include "platform/facility.h"

namespace tindrel {

enum class ReviewError { NONE, UNAVAILABLE };

struct ReviewTicket {
    std::string token;
};

struct ReviewResult {
    bool isDone = false;
    ReviewError error = ReviewError::NONE;
    ReviewTicket ticket;  ///< Of a request that succeeded.
};

/// Filled in on a later frame: `while (!operation->isDone) co_await NextFrame();`
using ReviewOperation = std::shared_ptr<const ReviewResult>;

/// One attempt at a review. Whether a sheet was shown, and what the player chose there, is never told.
class ReviewManager {
public:
    virtual ~ReviewManager() = default;

    virtual ReviewOperation RequestReviewFlow() = 0;
    virtual ReviewOperation LaunchReviewFlow(const ReviewTicket& ticket) = 0;
};

/// The store's sheet for rating the game without leaving it.
class Review : public Facility {
public:
    virtual std::unique_ptr<ReviewManager> CreateManager() = 0;
};

}  // namespace tindrel
