#include "screens/popups/rate_view.h"

#include "foundation/screen_overlay.h"
#include "platform/platform.h"

namespace tindrel {
namespace {

void ReportNoSheet() {
    ScreenOverlay::Get().ShowToast("Rating is not available right now");
}

}  // namespace

void RateView::OnClickClose() {
    if (IsAllowClick) OnClickHide(true);
}

void RateView::OnRate() {
    if (!_review) _review = Run(Review());
}

Routine RateView::Review() {
    const std::unique_ptr<ReviewManager> manager = Platform::Review().CreateManager();

    const ReviewOperation request = manager->RequestReviewFlow();
    while (!request->isDone) co_await NextFrame();
    if (request->error != ReviewError::NONE) co_return ReportNoSheet();

    const ReviewOperation launch = manager->LaunchReviewFlow(request->ticket);
    while (!launch->isDone) co_await NextFrame();
    if (launch->error != ReviewError::NONE) co_return ReportNoSheet();
    // The rate button also works while the prompt pops in, and then the prompt must still go.
    Dismiss(true);
}

}  // namespace tindrel
