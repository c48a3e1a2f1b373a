/*
 * Drives the home screen through scripted launches and button presses, then checks what is on
 * screen and how many lives remain. Each test begins with LaunchHome, which puts the player on
 * level 8 unless the test passes its own lines. The life tests follow one life from the Play
 * press, which takes it, to a loaded level, where it stays spent, or to a failed or interrupted
 * load, after which it comes back. The last two tests change pages with the numbered bar buttons:
 * 0 is the shop, 1 is home and 2 only shows a message.
 */
#include "screens/home/home_ui.h"

#include <filesystem>

#include "engine/scene/world.h"
#include "engine/ui/image.h"
#include "foundation/lives_manager.h"
#include "screens/home_fixture.h"

namespace tindrel {
namespace {

using HomeTest = HomeFixture;

int PicturesShown(const Picture& picture) {
    const std::vector<Image*> images = World::Get().SceneRoot().GetAllInChildren<Image>();
    return static_cast<int>(std::ranges::count(images, picture, &Image::GetPicture));
}

TEST_F(HomeTest, ThePathNumbersTheComingLevelsAndMarksTheHardOnes) {
    LaunchHome("set CurrentLevel 22\n set UnlockLevel 22");
    EXPECT_THAT(Lines("texts"), testing::IsSupersetOf({"22", "23", "24", "25", "26"}));
    // The count runs over the whole scene, so a second red node anywhere on the path would fail
    // this.
    EXPECT_EQ(PicturesShown("ui/node_red"), 1);
    EXPECT_EQ(PicturesShown("ui/node_purple"), 0);

    LaunchHome("set CurrentLevel 30\n set UnlockLevel 30");
    EXPECT_TRUE(ShowsInLabel("Super hard"));
}

TEST_F(HomeTest, PlaySpendsOneLifeHoweverOftenItIsPressed) {
    LaunchHome();
    Run("press HomeUI.OnPlayClick\n press HomeUI.OnPlayClick\n until playing");
    EXPECT_EQ(LivesManager::Lives(), 4);
    EXPECT_FALSE(HomeUI::Exists());
}

TEST_F(HomeTest, PlayIsFreeWithInfiniteLives) {
    LaunchHome();
    LivesManager::Instance()->AddInfinityTime(1);
    Play();
    EXPECT_EQ(LivesManager::Lives(), 5);
}

TEST_F(HomeTest, PlayWithoutLivesOpensTheLivesPopup) {
    LaunchHome();
    // Taking five from the full five leaves none, so the press finds no life to spend and home has
    // to stay up.
    LivesManager::UpdateLives(-5, "", "");
    Run("press HomeUI.OnPlayClick\n until BuyHeartView\n wait 2");
    EXPECT_TRUE(HomeUI::Exists());
}

TEST_F(HomeTest, ALevelThatWillNotLoadCostsNoLifeAndLeadsBackToTheUsualHome) {
    LaunchHome();
    // Read before the level files are broken, as the state that home must return to after each
    // failure.
    const std::vector<std::string> home = Lines("texts\n buttons");
    for (const char* address : {"Level08", "Level09", "Level10"})
        assets.Write(fmt::format("levels/{}.json", address), "{");

    // The second round shows that a failed load leaves Play working and the life count whole.
    for (int attempt = 0; attempt < 2; ++attempt) {
        Run("press HomeUI.OnPlayClick\n until \"Level could not be loaded\"\n until home\n wait 5");
        EXPECT_EQ(LivesManager::Lives(), 5);
        EXPECT_EQ(Lines("texts\n buttons"), home);
    }
}

// The game closed while the levels fail to load, before it gives up: the next launch gives the life back. Once a level
// is in, the life is spent for good.
TEST_F(HomeTest, AGameClosedBeforeTheLevelIsInGetsTheLifeBackAtTheNextLaunch) {
    LaunchHome();
    for (const char* address : {"Level08", "Level09", "Level10"})
        assets.Write(fmt::format("levels/{}.json", address), "{");
    // The wait must be long enough for the life to be taken and short enough that the load has not
    // given up, since giving up returns the life too.
    Run("press HomeUI.OnPlayClick\n wait 0.1");
    ASSERT_EQ(LivesManager::Lives(), 4);
    Run("launch\n until home");
    EXPECT_EQ(LivesManager::Lives(), 5);
    Run("launch\n until home");
    EXPECT_EQ(LivesManager::Lives(), 5) << "given back once";

    for (const char* address : {"Level08", "Level09", "Level10"})
        std::filesystem::remove(assets.Path() / fmt::format("levels/{}.json", address));
    Run("press HomeUI.OnPlayClick\n until playing\n launch\n until home");
    EXPECT_EQ(LivesManager::Lives(), 4);
}

TEST_F(HomeTest, TheBarSlidesBetweenThePagesThatExist) {
    LaunchHome();
    Run("press NavBarBtn.OnClick#2\n wait 0.5");
    EXPECT_TRUE(ShowsInLabel("Coming Soon!"));
    EXPECT_TRUE(OffersButton("HomeUI.OnPlayClick"));

    // The second press comes 0.4 seconds after the first, inside the shop's half second, so it is
    // dropped and the page stays.
    Run("press NavBarBtn.OnClick#0\n wait 0.4\n press NavBarBtn.OnClick#1\n wait 0.5");
    EXPECT_EQ(HomeUI::Instance()->CurrentIndex(), HomeUI::SHOP_PAGE) << "the shop ignores presses for half a second";
    EXPECT_TRUE(OffersButton("ShopView.OnClickClaimVideoCoin"));
    EXPECT_FALSE(OffersButton("HomeUI.OnPlayClick"));
    EXPECT_FALSE(OffersButton("ShopView.OnClickClose"));

    Run("press NavBarBtn.OnClick#1\n wait 0.5");
    EXPECT_TRUE(OffersButton("HomeUI.OnPlayClick"));
    EXPECT_FALSE(OffersButton("ShopView.OnClickClaimVideoCoin"));
}

TEST_F(HomeTest, TheCoinCountersPlusStaysAwayWhileTheShopPageShows) {
    LaunchHome();
    const auto plusShown = [&] { return OffersButton("UIManager.ShowBuyCoinPopup"); };
    EXPECT_TRUE(plusShown());
    Run("press NavBarBtn.OnClick#0\n wait 1");
    EXPECT_FALSE(plusShown());
    Run("press NavBarBtn.OnClick#2\n wait 0.5");
    EXPECT_TRUE(ShowsInLabel("Coming Soon!"));
    // None of these three presses may leave the shop page, and none may bring the plus back.
    for (const char* again : {"NavBarBtn.OnClick#2", "NavBarBtn.OnClick#0", "UIManager.CallShowShopByCoinBtn"}) {
        Run(fmt::format("press {}\n wait 1", again));
        EXPECT_EQ(HomeUI::Instance()->CurrentIndex(), HomeUI::SHOP_PAGE) << again;
        EXPECT_FALSE(plusShown()) << again;
    }
    Run("press NavBarBtn.OnClick#1\n wait 1");
    EXPECT_TRUE(plusShown());
}

}  // namespace
}  // namespace tindrel
