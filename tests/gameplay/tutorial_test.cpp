// Tutorials on the packaged levels, by real taps and presses.

#include <set>

#include <nlohmann/json.hpp>

#include "drive/level_play.h"
#include "engine/core/assets.h"
#include "engine/core/display.h"
#include "engine/render/drawable.h"
#include "engine/scene/world.h"
#include "engine/ui/canvas.h"
#include "engine/ui/control.h"
#include "engine/ui/ui_query.h"
#include "foundation/event_manager.h"
#include "foundation/user_data.h"
#include "gameplay/board/grid_element.h"
#include "gameplay/flow/game_controller.h"
#include "gameplay/flow/game_manager.h"
#include "gameplay/flow/level_names.h"
#include "gameplay/tutorial/tutorial_manager.h"
#include "screens/tutorial/hand_tut.h"
#include "support/game_fixture.h"

namespace tindrel {
namespace {

using nlohmann::json;
using testing::IsEmpty;

// Drives the game through text commands, in which "cell" taps the board, "slot" taps the deck and
// "press" uses a button by its handler's name.
class TutorialTest : public GameFixture {
protected:
    TutorialTest() {
        options.framesPerSecond = 30;
        Run("remote direct_to_gameplay_min_level 9999");
    }

    void Start(int level) { Run(fmt::format("set UnlockLevel {}\n launch\n until playing", level)); }

    /// Level 18, whose front row is "Gr Co Ho Co Gr", with steps of the test's own.
    void StartWith(std::string_view steps) {
        // Replaces the tutorial data before the game starts. The doubled braces are fmt's way of
        // writing single ones.
        assets.Write("data/tutorials.json", fmt::format(R"({{"tutorials": [{{"index": 18, "steps": [{}]}}]}})", steps));
        Start(18);
        ASSERT_THAT(loggedErrors, IsEmpty());
    }

    // One entry per slot; an empty slot is a JSON null, so it equals nullptr.
    json Deck() { return State()["deck"]; }
    static HandTut* Hand() { return World::Get().Find<HandTut>(); }

    // A tutorial lifts its target by moving it to the highlight layer, so the layer alone tells
    // whether something is still lifted.
    static bool IsLifted(const Drawable* drawable) { return drawable->Self().Layer == Layers::HIGHLIGHT_OBJECTS; }

    // Checks the traces a tutorial could leave: the current step, the hand, lifted drawables and a
    // filter that would swallow taps at the middle of the screen. Hitting nothing there is fine as
    // well.
    static void ExpectNothingLeft() {
        EXPECT_EQ(TutorialManager::Instance()->CurrentStep(), nullptr);
        EXPECT_EQ(Hand(), nullptr);
        EXPECT_TRUE(
            std::ranges::none_of(World::Get().SceneRoot().GetAllInChildren<Drawable>(Node::Search::ALL), IsLifted));
        const Node* covering = UiQuery::HitTest(Display::Size() / 2.0f);
        EXPECT_FALSE(covering && covering->Get<PointerFilter>());
    }
};

TEST_F(TutorialTest, OnlyTheTargetTakesATapAndFireIsHeldUntilTheLastStep) {
    Start(1);
    // Neither the wrong cell nor the settings button may react while the first step waits for 0,0.
    Run("cell 0 1\n press GameUI.OnSettingClick");
    EXPECT_EQ(Deck()[0], nullptr);
    EXPECT_THAT(State()["popups"], IsEmpty());

    Run("cell 0 0\n wait 20");
    EXPECT_TRUE(ShowsInLabel("Each piglet shoots its own color."));
    // The piglet still has all its bullets after 20 s, which shows that fire is held until the
    // second tap ends the tutorial.
    EXPECT_EQ(Deck()[0]["bullets"], 100);
    EXPECT_EQ(Get("TUTORIAL_COMPLETED_1"), "");

    Run("cell 0 1");
    EXPECT_EQ(Get("TUTORIAL_COMPLETED_1"), "1");
    EXPECT_FALSE(ShowsInLabel("Piglets shoot"));
    ExpectNothingLeft();
    // A new launch on the same save must not show the finished tutorial again.
    Run("until \"50%\"\n launch\n until playing");
    ExpectNothingLeft();
}

// The gift is two slot boosters. One press uses one of them and leaves 1, where a press counted
// twice would leave 0. The second launch before it must not report the gift again.
TEST_F(TutorialTest, TheCopyOfABoosterButtonActsOnceAndTheGiftIsReportedOncePerInstall) {
    Start(7);
    Run("launch\n until playing\n press BtnBooster.OnClickBooster#0");
    EXPECT_EQ(Deck().size(), 5u);
    EXPECT_EQ(Get("BOOSTER_SLOT_COUNT"), "1");
    ExpectNothingLeft();
    ASSERT_EQ(Events("resource_earn").size(), 1u);
    EXPECT_EQ(Events("resource_earn")[0].ToJson()["params"]["resource_name"], "slot");
    EXPECT_EQ(Events("resource_earn")[0].ToJson()["params"]["resource_amount"], 2);
}

TEST_F(TutorialTest, AHastyPlayerStillGetsTheSuperShot) {
    Start(18);
    // Pressed while the piglet is still on its way to the deck, the booster is charged once it has landed.
    Run("cell 0 2\n press BtnBooster.OnClickBooster#2\n press BtnBooster.OnClickBooster#2");
    EXPECT_TRUE(ShowsInLabel("charge a super shot"));
    Run("wait 1");
    EXPECT_TRUE(ShowsInLabel("watch it go"));
    EXPECT_EQ(GameController::Instance()->CurrentBooster(), BOOSTER_STATE::SUPPER_BOOSTER);
    Run("slot 0");
    EXPECT_TRUE(GameController::Instance()->IsUsingSuperBooster);
    // Two presses went in, yet a single booster was spent.
    EXPECT_EQ(Get("BOOSTER_SUPER_COUNT"), "1");
    ExpectNothingLeft();
}

// With no stock left the press opens the offer. After that is closed, the tap on 2,2 must still be
// able to end the lesson.
TEST_F(TutorialTest, WithNoStockTheOfferOpensAndTheLessonStillEnds) {
    Run("set BOOSTER_MOVE_COUNT 0");
    Start(13);
    Run("press BtnBooster.OnClickBooster#1\n until GetView\n press GetView.OnClickClose\n wait 1\n cell 2 2");
    ExpectNothingLeft();
}

// The shop covers the target, so the tap lands on the popup and the first step has to stay.
TEST_F(TutorialTest, ATapOnAPopupOverTheTargetDoesNotCount) {
    Start(1);
    Run("press UIManager.CallShowShopByCoinBtn\n until ShopView\n cell 0 0");
    EXPECT_TRUE(ShowsInLabel("Tap a piglet"));
}

TEST_F(TutorialTest, ALinkStepLiftsThePairWithItsLink) {
    Start(31);
    // Parts outside every element are entered as one null. Two shooters and that entry for the
    // link make the expected three.
    std::set<const Node*> lifted;
    for (const Drawable* drawable : World::Get().SceneRoot().GetAllInChildren<Drawable>()) {
        const auto* element = drawable->Self().GetInParents<GridElement>();
        if (IsLifted(drawable)) lifted.insert(element ? &element->Self() : nullptr);
    }
    EXPECT_EQ(lifted.size(), 3u);
    Run("cell 0 1\n wait 0.1");
    EXPECT_NE(Deck()[1], nullptr);
    ExpectNothingLeft();
}

TEST_F(TutorialTest, AnIntroductionEndsWithAnAcceptedTapWhichTheNextStepNoLongerCounts) {
    StartWith(R"({"type": "NONE", "text": "Hello"}, {"type": "ITEM", "item": 0, "text": "Next"})");
    // Already saved as completed while the introduction is still showing.
    EXPECT_EQ(Get("TUTORIAL_COMPLETED_18"), "1");
    EXPECT_EQ(Hand(), nullptr);
    // This shooter does not accept the tap, so the introduction stays.
    Run("cell 1 2\n wait 0.5");
    EXPECT_TRUE(ShowsInLabel("Hello"));

    // The first tap ends the introduction and takes the shooter at 0,0 away. Item 0 then means the
    // next one still on the board, at 0,1, so the second tap fulfils the step.
    Run("cell 0 0\n cell 0 1");
    EXPECT_FALSE(ShowsInLabel("Hello"));
    EXPECT_EQ(Deck()[1]["color"], "COBALT_BLUE");
    ExpectNothingLeft();
}

// The deck is empty for the HOLDER step, and 40 is past the items of the level. One tap on 0,2
// must be enough to bring the tutorial to its end.
TEST_F(TutorialTest, StepsWithoutATargetArePassedOver) {
    StartWith(R"({"type": "HOLDER", "text": ""}, {"type": "ITEM", "item": 40, "text": ""},
                 {"type": "ITEM", "item": 2, "bonus": 40, "text": ""}, {"type": "LINK", "item": 40, "text": ""})");
    Run("cell 0 2");
    EXPECT_EQ(Get("TUTORIAL_COMPLETED_18"), "1");
    ExpectNothingLeft();
}

TEST_F(TutorialTest, AStepWhoseShooterFliesOffIsPassedOver) {
    StartWith(R"({"type": "ITEM", "item": 2, "text": ""}, {"type": "BOOSTER", "item": 2, "text": ""},
                 {"type": "HOLDER", "text": ""}, {"type": "HOLDER", "text": ""})");
    Run("cell 0 2\n wait 1\n press TutorialManager.NextStep\n slot 0");
    // The slot tap ends the first HOLDER step, and the second still points at the piglet. Once the
    // board settles the piglet is gone and that step has no target.
    EXPECT_NE(Hand(), nullptr);
    Run("settle");
    ExpectNothingLeft();
}

// The shooter is not in the deck yet when the HOLDER step begins, so it has to be lifted on
// landing. The closing check then finds it on its usual layer again.
TEST_F(TutorialTest, AShooterThatLandsDuringItsStepIsLiftedAndPutBack) {
    StartWith(R"({"type": "ITEM", "item": 2, "text": ""}, {"type": "HOLDER", "text": ""})");
    Run("cell 0 2\n wait 1");
    EXPECT_TRUE(std::ranges::all_of(TutorialManager::Instance()->Target()->GetAllInChildren<Drawable>(), IsLifted));
    Run("slot 0");
    ExpectNothingLeft();
}

// Leaves the level in the middle of the lesson twice, by reloading it and by going home. Neither
// may count as completing it, and the reloaded level starts from the first step.
TEST_F(TutorialTest, ALevelThatIsLeftTakesItsTutorialAlongAndBeginsItAnew) {
    Start(18);
    Run("cell 0 2\n wait 1");
    GameController::Instance()->LoadLevel(false);
    Run("wait 0.1");
    ExpectNothingLeft();
    EXPECT_THAT(Game().Buttons(), testing::Not(testing::Contains("TutorialManager.NextStep")));

    Run("until playing\n wait 0.5");
    EXPECT_TRUE(ShowsInLabel("Send this piglet"));
    GameManager::Instance()->LoadScene(Configs::SCENE_INDEX::HOME, true, {});
    Run("until home");
    ExpectNothingLeft();
    EXPECT_FALSE(ShowsInLabel("Send this piglet"));
    EXPECT_EQ(Get("TUTORIAL_COMPLETED_18"), "");
}

TEST_F(TutorialTest, TheHandAndTheCopyFollowAResize) {
    // The hand's place is turned from its canvas into screen pixels to compare it with cells and
    // buttons. It is looked up anew on each call, as the step and its hand can change.
    const auto handPlace = [] {
        return Hand()->Self().GetInParents<Canvas>()->WorldToScreen(Hand()->Self().Position());
    };
    Start(18);
    Display::Get().facts.size = {768, 1024};
    Run("wait 2");
    // Over a cell 30 pixels are allowed, while over a button the hand and the copy must match
    // within one.
    EXPECT_LT(glm::distance(handPlace(), LevelPlay::CellPlace({0, 2})), 30);

    Run("cell 0 2");
    Display::Get().facts.size = {540, 960};
    Run("wait 2");
    const Vec2 button = Game().ButtonPlace("BtnBooster.OnClickBooster#2");
    EXPECT_LT(glm::distance(handPlace(), button), 1);
    EXPECT_LT(glm::distance(Game().ButtonPlace("TutorialManager.NextStep"), button), 1);
}

// Runs once for each tutorial in the packaged data, so a tutorial added there is tested without a
// change here.
class PackagedTutorialTest : public TutorialTest, public testing::WithParamInterface<TutorialData> {};

TEST_P(PackagedTutorialTest, ShowsEveryStepAndLeadsToAWin) {
    const TutorialData& tutorial = GetParam();
    Start(tutorial.LevelIndex);
    // Start returns when the level is already playing, too late to hear of the first step, so its
    // text is put in by hand.
    std::vector<std::string> shown{TutorialManager::Instance()->CurrentStep()->Description};
    EventManager::OnUpdateUI->Subscribe(TutorialManager::Instance(), [&shown] {
        if (const TutorialStep* step = TutorialManager::Instance()->CurrentStep()) shown.push_back(step->Description);
    });
    Run("solve");

    // Compares the whole sequence, so a step that is skipped, repeated or out of order fails.
    EXPECT_TRUE(std::ranges::equal(shown, tutorial.Steps, {}, {}, &TutorialStep::Description));
    EXPECT_TRUE(UserData::IsTutorialCompleted(tutorial.LevelIndex));
    EXPECT_THAT(loggedErrors, IsEmpty());
    ExpectNothingLeft();
}

// The packaged file is read when the tests are registered, before a fixture exists. The level
// number becomes the test's name, so two tutorials for one level would clash.
INSTANTIATE_TEST_SUITE_P(Levels, PackagedTutorialTest,
                         testing::ValuesIn(ReadTutorials(Assets::PackagedFolder() / "data/tutorials.json")),
                         [](const auto& each) { return std::to_string(each.param.LevelIndex); });

}  // namespace
}  // namespace tindrel
