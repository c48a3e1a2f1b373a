/*
 * Checks when the rating prompt comes up, which presses it takes while coming up, and what makes
 * it go away. SetUp leaves the prompt open, so a test that needs a fresh entrance closes it and
 * shows it again through UIManager. The scripted review service decides whether the request and
 * the launch of the sheet succeed, and counts the launches.
 */
#include "screens/popups/rate_view.h"

#include "screens/framework/ui_manager.h"
#include "screens/home_fixture.h"

namespace tindrel {
namespace {

class RateViewTest : public HomeFixture {
protected:
    void SetUp() override {
        LaunchHome("remote rating_popup true\n remote rating_location 8");
        Run("press HomeUI.OnPlayClick\n until RateView\n wait 1");
    }

    static bool IsOpen() { return UIManager::Instance()->IsPopupShowing<RateView>(); }
};

TEST_F(RateViewTest, ComesUpOnceOnly) {
    Run("press RateView.OnClickClose\n wait 1");
    EXPECT_FALSE(IsOpen());
    Relaunch();
    Play();
    Run("wait 2");
    EXPECT_FALSE(IsOpen());
}

TEST_F(RateViewTest, StaysUntilTheSheetHasBeenLaunched) {
    ScriptedReview& review = Services().review;
    // The request itself fails here, so no launch is attempted and the count stays 0.
    Run("press RateView.OnRate\n until \"not available\"\n wait 1");
    EXPECT_EQ(review.launches, 0);

    review.requestError = ReviewError::NONE;
    review.launchError = ReviewError::UNAVAILABLE;
    Run("press RateView.OnRate\n wait 1");
    EXPECT_TRUE(IsOpen());

    review.launchError = ReviewError::NONE;
    Run("press RateView.OnRate\n wait 1");
    EXPECT_FALSE(IsOpen());
    // A launch that fails is counted too: one was refused and one went through.
    EXPECT_EQ(review.launches, 2);
}

TEST_F(RateViewTest, WhileItComesUpOnlyRateIsTaken) {
    Run("press RateView.OnClickClose\n wait 1");
    ScriptedReview& review = Services().review;
    review.requestError = ReviewError::NONE;
    review.launchError = ReviewError::UNAVAILABLE;
    // Asking the manager directly brings the prompt back, although the play button would not offer
    // it a second time.
    UIManager::Instance()->ShowRateView();
    // The launch is set to fail so that it cannot close the prompt. Finding it open afterwards
    // therefore shows that the early OnClickClose was dropped, while the count of 1 shows that
    // OnRate was taken.
    Run("wait 0.1\n press RateView.OnClickClose\n press RateView.OnRate\n wait 1");
    EXPECT_EQ(review.launches, 1);
    EXPECT_TRUE(IsOpen());

    // A sheet launched before the prompt has come up still takes the prompt away.
    Run("press RateView.OnClickClose\n wait 1");
    review.launchError = ReviewError::NONE;
    UIManager::Instance()->ShowRateView();
    Run("wait 0.1\n press RateView.OnRate\n wait 1");
    EXPECT_EQ(review.launches, 2);
    EXPECT_FALSE(IsOpen());
}

}  // namespace
}  // namespace tindrel
