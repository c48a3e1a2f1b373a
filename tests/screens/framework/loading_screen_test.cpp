/*
 * Launches the game under different saved and remote values, and checks how long loading takes,
 * which scene follows and which settings are taken over.
 */
#include "screens/popups/popup_fixture.h"

namespace tindrel {
namespace {

using LoadingScreenTest = PopupFixture;

TEST_F(LoadingScreenTest, TakesFourSecondsWithoutANetworkAndOpensALevelForANewPlayer) {
    Run("network off\n launch\n wait 2");
    EXPECT_TRUE(Game().Shows("Loading 50%..."));
    // After 3.9 of the 4 seconds the loading scene must still be there; at 4.5 the level is open.
    Run("wait 1.9");
    EXPECT_EQ(State()["scene"], "LOAD");
    Run("wait 0.6");
    EXPECT_EQ(State()["scene"], "MAIN");
    EXPECT_FALSE(Game().Shows("Loading"));
    EXPECT_FALSE(OffersButton("UIManager.ShowBuyHeartView"));
}

TEST_F(LoadingScreenTest, AReturningPlayerGoesHomeUnlessTheLevelIsLowEnough) {
    // The remote level limit, the player's level and the scene expected: 10 is within a limit of
    // 10, 11 is not.
    const std::tuple<int, int, const char*> cases[] = {{0, 1, "HOME"}, {10, 10, "MAIN"}, {10, 11, "HOME"}};
    for (const auto& [upTo, level, scene] : cases) {
        Run(fmt::format("set SessionCount 2\n remote direct_to_gameplay_min_level {}\n set CurrentLevel {}", upTo,
                        level));
        Run("launch\n wait 5");
        EXPECT_EQ(State()["scene"], scene) << "level " << level << " of " << upTo;
    }
}

TEST_F(LoadingScreenTest, RemoteValuesSetTheLookAndOnTheFirstLaunchTheMusic) {
    Run("remote disable_gameplay_bgm true\n remote theme_index 2\n remote enable_alt_ui true\n launch\n wait 5");
    EXPECT_EQ(Manager().ThemeIndex(), 2);
    EXPECT_TRUE(Manager().IsEnableAltUI());
    EXPECT_FALSE(UserData::IsMusic());

    // The remote value still disables the music, but from the second launch on the player's choice
    // stands.
    UserData::SetIsMusic(true);
    Run("launch\n wait 5");
    EXPECT_TRUE(UserData::IsMusic());
}

}  // namespace
}  // namespace tindrel
