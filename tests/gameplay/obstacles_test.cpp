/*
 * Plays small boards written as text, such as "Re .. Ye", and checks how hidden, iced, boxed,
 * chained, zipped, paired, locked and tunnelled shooters answer to taps. A typical test calls Play
 * with a sketch, taps cells by row and column, and then reads the result from the board, the deck
 * or the events. A refused tap is as much a result as an accepted one, so the order of the taps
 * carries the meaning. Waits between taps let flights and turns run on, because several rules hold
 * only while something is still moving. Listeners are added after Play and keyed by the fixture's
 * popups object, which is also the key for removing them.
 */
#include "content/board/element_templates.h"
#include "engine/render/skin.h"
#include "engine/render/world_label.h"
#include "foundation/event_manager.h"
#include "gameplay/board/connected_shooter.h"
#include "gameplay/board/ice_shooter.h"
#include "gameplay/board/input_manager.h"
#include "gameplay/board/link_controller.h"
#include "gameplay/flow/asset_manager.h"
#include "gameplay/level_fixture.h"
#include "support/near.h"
#include "support/recording_audio_device.h"

namespace tindrel {
namespace {

using testing::ElementsAre;

class ObstaclesTest : public LevelFixture {
protected:
    // An empty string can mean that the element has no label below it or that its label is blank,
    // so a comparison with "" does not tell the two apart.
    static std::string Counter(int row, int column) {
        const auto* label = At(row, column).Self().GetInChildren<WorldLabel>();
        return label ? label->Text() : "";
    }

    // Compares the first Skin below the element with the shooter material for that colour. The
    // Skin is dereferenced without a check, so the element must have one.
    static bool Wears(const GridElement& element, COLOR color) {
        return element.Self().GetInChildren<Skin>()->GetMaterial() ==
               AssetManager::Instance()->GetMaterialShooter(color);
    }

    /// Notes the board's events from now on, after the board's own listeners have heard each.
    void Record() {
        // Each note is the event's name and the cell, for example "out 1,1". A nested event,
        // raised by a board listener while an outer one is still being delivered, is therefore
        // noted before the outer one.
        const auto note = [this](const char* event, const GridData& cell) {
            events.push_back(fmt::format("{} {},{}", event, cell.row, cell.column));
        };
        EventManager::OnElementMovedOut->Subscribe(&popups, [note](const GridData& cell, Vec3) { note("out", cell); });
        EventManager::OnShooterSelected->Subscribe(&popups, [note](GridElement* e) { note("selected", e->gridData); });
        EventManager::OnShooterChoice->Subscribe(&popups, [note](GridElement* e) { note("choice", e->gridData); });
    }

    // Filled by Record in the order of delivery and never cleared, so a test that wants a fresh
    // list has to start its own.
    std::vector<std::string> events;

    /// The deck keeps room throughout, so a look has only the shooter's own state to tell.
    static void ExpectLooksAsTapsGo(const std::string& when) {
        for (GridElement* element : LevelPlay::BoardElements()) {
            if (!element->Shooter()) continue;
            // A tap takes the shooter when its state accepts it and a ray through its cell also
            // hits this very element. The second half rules out a shooter that is covered or not
            // yet in its place.
            const bool isTaken = InputManager::IsAccepted(*element, false) &&
                                 InputManager::Instance()->TryRaycastElement(
                                     LevelPlay::CellPlace(LevelPlay::CellOf(*element))) == element;
            EXPECT_EQ(element->Shooter()->IsOpened(), isTaken) << when << ": " << element->Self().Name;
        }
    }
};

// A gap beside a hidden shooter does not reveal it; a neighbour has to leave. The yellow one at
// 1,1 has an empty cell above it from the start and still refuses.
TEST_F(ObstaclesTest, AHiddenShooterShowsWhenANeighbourLeaves) {
    Play({.board = {"Re:hidden ..", "Gr:hidden Ye:hidden"}});
    EXPECT_TRUE(Wears(At(0, 0), COLOR::RED));
    EXPECT_FALSE(Wears(At(1, 0), COLOR::GREEN));
    EXPECT_FALSE(Tap(1, 1));

    EXPECT_TRUE(Tap(0, 0));
    EXPECT_TRUE(Wears(At(1, 0), COLOR::GREEN));
    // Red left 0,0, which touches green at 1,0 but not yellow at 1,1, so yellow stays hidden until
    // green goes.
    EXPECT_FALSE(Tap(1, 1));
    EXPECT_TRUE(Tap(1, 0));
    EXPECT_TRUE(Tap(1, 1));
    EXPECT_EQ(Deck(), "Re Gr Ye ..");
}

// Purple at 1,1 lies under the gap at 0,1. Red at 0,0 is only diagonal to it, so the tap that
// reveals it is the one on green at 1,0.
TEST_F(ObstaclesTest, AHiddenShooterWithAWayOutSleepsUntilItShows) {
    Play({.board = {"Re .. Ye", "Gr Pu:hidden Or"}});
    EXPECT_FALSE(IsAwake(1, 1));
    EXPECT_FALSE(Tap(1, 1));
    EXPECT_TRUE(Tap(0, 0));
    EXPECT_TRUE(Tap(1, 0));
    EXPECT_TRUE(IsAwake(1, 1));
    EXPECT_TRUE(Tap(1, 1));
}

// One board and the taps to make on it. Every tap must be accepted when its turn comes, as the
// test asserts it and stops at a refusal.
struct LookCase {
    const char* name;
    // The slot count set here has no effect, because the test replaces it with 5.
    Sketch level;
    std::vector<Cell> taps;
};

/// Every kind whose answer can change while it stands on the board, alone, in a pair and under a lock.
const LookCase LOOK_CASES[] = {
    {"hidden", {.board = {"Re .. Ye", "Gr Pu:hidden Or"}}, {{0, 0}, {1, 0}}},
    {"pair with a hidden one",
     {.board = {"Ye .. ..", "Re Gr:hidden Pu"}, .pairs = {{{1, 0}, {1, 1}}}},
     {{0, 0}, {1, 2}}},
    {"pair with ice", {.board = {"Re Gr:ice=3 Ye"}, .pairs = {{{0, 0}, {0, 1}}}}, {{0, 2}}},
    {"pair with a bag", {.board = {"Re Gr:zip=open Ye Pu"}, .pairs = {{{0, 0}, {0, 1}}}}, {{0, 2}, {0, 3}}},
    {"pair with a chain", {.board = {"Re Gr:chain=Ye Ye"}, .pairs = {{{0, 0}, {0, 1}}}}, {{0, 2}}},
    {"boxed", {.board = {"Re Gr:box=2 Ye"}}, {{0, 0}, {0, 2}}},
    {"boxed without a way out", {.board = {"Re Gr Ye", "Pu Or:box=1 Sk", "Pi Br Aq"}}, {{0, 0}, {0, 1}}},
    {"iced without a way out", {.board = {"Re Gr Ye", "Pu Or:ice=1 Sk", "Pi Br Aq"}}, {{0, 0}, {0, 1}}},
    {"hidden under a lock",
     {.board = {"Re ..", "Ye Gr:hidden"}, .locks = {{.key = {0, 0}, .lock = {1, 1}}}},
     {{0, 0}, {1, 0}}},
    {"out of a tunnel", {.board = {"Re Ye", "up:Gr .."}}, {{0, 0}}},
    {"rainbow under a lock", {.board = {"Re Gr:rainbow"}, .locks = {{.key = {0, 0}, .lock = {0, 1}}}}, {{0, 0}}},
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// LookCase. Without it a failure would print the raw bytes of the struct.
void PrintTo(const LookCase& look, std::ostream* out) {
    *out << look.name;
}

class ShooterLookTest : public ObstaclesTest, public testing::WithParamInterface<LookCase> {};

// Compares look and answer at the start, right after each tap, and then twelve times at steps of
// 0.25 s, so 3 s of animation are covered after every tap.
TEST_P(ShooterLookTest, AShooterLooksChoosableExactlyWhenATapWouldTakeIt) {
    Sketch level = GetParam().level;
    // No case takes more than two shooters, so with five slots a refusal can never come from a
    // full deck.
    level.slots = 5;
    Play(level);
    ExpectLooksAsTapsGo("at the start");
    for (const Cell tap : GetParam().taps) {
        ASSERT_TRUE(Tap(tap.row, tap.column));
        const std::string after = fmt::format("after row {}, column {}", tap.row, tap.column);
        ExpectLooksAsTapsGo(after);
        for (int moment = 0; moment < 12; ++moment) {
            Game().Wait(0.25);
            ExpectLooksAsTapsGo(fmt::format("{} and {} s", after, (moment + 1) * 0.25));
        }
    }
}

INSTANTIATE_TEST_SUITE_P(, ShooterLookTest, testing::ValuesIn(LOOK_CASES),
                         [](const testing::TestParamInfo<LookCase>& param) {
                             // GoogleTest allows no spaces in a test name, so "pair with ice"
                             // becomes "pair_with_ice". Names must also stay distinct after the
                             // replacement.
                             std::string name = param.param.name;
                             std::ranges::replace(name, ' ', '_');
                             return name;
                         });

// The tunnel at 1,0 opens upwards, so the tap on 0,0 starts green on its way there. The tap on 0,1
// follows at once and makes the board look again while green is still moving, which must not wake
// it early.
TEST_F(ObstaclesTest, AShooterStillComingOutOfATunnelStaysAsleepWhileAnotherIsChosen) {
    Play({.board = {"Re Ye Pu", "up:Gr .. .."}, .slots = 5});
    ASSERT_TRUE(Tap(0, 0));
    ASSERT_TRUE(Tap(0, 1));
    // The check comes before the frames are run, so the first round looks at the state straight
    // after the second tap.
    for (int frame = 0; frame < 30; ++frame) {
        ExpectLooksAsTapsGo(fmt::format("{} frames after the second tap", frame));
        Game().RunFrames();
    }
    EXPECT_TRUE(IsAwake(0, 0));
    EXPECT_TRUE(Tap(0, 0));
}

TEST_F(ObstaclesTest, IceThawsOnTheLastBulletOfItsCountInEitherLook) {
    for (const char* isAmber : {"false", "true"}) {
        // The remote value is set between quitting and the next Play, so that each round starts a
        // new game with its own look.
        Game().Quit();
        Remote("enable_alt_obstacle", isAmber);
        Play({.board = {"Re Gr:ice=7 Ye:ice=0"}});
        const Vec3 place = At(0, 1).Self().Position();
        EXPECT_EQ(Counter(0, 1), "7");
        // Ice with a count of 0 shows no number at all.
        EXPECT_EQ(Counter(0, 2), "");
        EXPECT_FALSE(Tap(0, 1));

        int shots = 0;
        // After shots one to six the iced shooter must still refuse, and from the seventh on it
        // must accept. Subscribing after Play lets the ice handle a shot before this check sees
        // it.
        EventManager::OnShooterShot->Subscribe(&popups, [&shots] { EXPECT_EQ(At(0, 1).CanSelected(), ++shots >= 7); });
        Tap(0, 0);
        Game().Await([&shots] { return shots >= 7; }, "seven shots");
        // The listener holds a reference to shots, which ends with this round of the loop, while
        // more shots can still follow.
        EventManager::OnShooterShot->Unsubscribe(&popups);
        EXPECT_TRUE(IsAwake(0, 1));
        EXPECT_THAT(At(0, 1).Self().Position(), IsNear(place));
        EXPECT_TRUE(Tap(0, 1));
    }
}

// The first ice is used up after two shots while its partner needs six. If it broke again on shots
// three to six, the sound would be counted more than twice.
TEST_F(ObstaclesTest, EachIceOfAPairThawsOnceAlthoughItsPartnerStaysFrozen) {
    RecordingAudioDevice audio;
    options.audio = &audio;
    Play({.board = {"Re Gr:ice=2 Ye:ice=6"}, .pairs = {{{0, 1}, {0, 2}}}});
    Tap(0, 0);
    Game().Await([] { return At(0, 2).CanSelected(); }, "the second ice to thaw");
    Game().Wait(0.5);
    EXPECT_EQ(audio.Count("break_ice"), 2);
    // The game has to end here because options still points to the audio device, a local that is
    // destroyed before the fixture is.
    Game().Quit();
}

// The box goes from 2 to 1 with red and opens with green. The booster's pick of red from slot 0 in
// between must leave the 1 as it is.
TEST_F(ObstaclesTest, ABoxCountsSelectionsButNotTheSuperBoostersPick) {
    Play({.board = {"Re Gr Ye:box=2"}});
    HoldFire();
    Tap(0, 0);
    EXPECT_EQ(Counter(0, 2), "1");
    EXPECT_FALSE(Tap(0, 2));

    Game().Wait(0.4);
    Controller().SetCurrentBooster(BOOSTER_STATE::SUPPER_BOOSTER);
    LevelPlay::TapSlot(Game(), 0);
    // Without this check an unchanged counter would prove nothing, since the booster might not
    // have picked a shooter at all.
    ASSERT_TRUE(Controller().IsUsingSuperBooster);
    EXPECT_EQ(Counter(0, 2), "1");

    Tap(0, 1);
    EXPECT_TRUE(IsAwake(0, 2));
    EXPECT_TRUE(Tap(0, 2));
}

TEST_F(ObstaclesTest, AnUnBoxShooterShowsOneStageAtATime) {
    Play({.board = {"Re Gr Ye"}});
    // This box is built directly instead of through the sketch, so it is held by reference and
    // asked for its state, not tapped by cell.
    GridElement& box = Instantiate(
        [](Node& root) -> GridElement& { return BuildUnBoxShooter(root, {.color = COLOR::RED, .count = 2}); });
    Game().RunFrames();
    Tap(0, 0);
    EXPECT_FALSE(box.CanSelected());
    Tap(0, 1);
    EXPECT_TRUE(box.CanSelected());
    const auto isShown = [](const Node* child) { return child->Name == "crate" && child->IsActiveSelf(); };
    // Several children may share the name "crate". One active crate in total, together with the
    // active one that Find returns, means that the two are the same node.
    EXPECT_EQ(std::ranges::count_if(box.Self().Children(), isShown), 1);
    EXPECT_TRUE(box.Self().Find("crate")->IsActiveSelf());
    EXPECT_THAT(loggedErrors, testing::IsEmpty());
}

// The chain is bound to green, so red's leaving changes nothing and green's frees yellow.
TEST_F(ObstaclesTest, AChainFallsOnlyToItsOwnColour) {
    Play({.board = {"Re Gr Ye:chain=Gr"}});
    Tap(0, 0);
    EXPECT_FALSE(Tap(0, 2));
    Tap(0, 1);
    EXPECT_TRUE(IsAwake(0, 2));
    EXPECT_TRUE(Tap(0, 2));
}

// Each choice flips both bags. Yellow starts shut and goes open, shut, open; purple starts open
// and goes shut, open, shut, and then opens again when yellow itself is chosen.
TEST_F(ObstaclesTest, AZipBagOpensAndShutsWithEveryMoveAndWithARescue) {
    Play({.board = {"Re Gr Ye:zip=shut Pu:zip=open"}});
    EXPECT_TRUE(IsAwake(0, 3));
    EXPECT_FALSE(Tap(0, 2));
    Tap(0, 0);
    EXPECT_TRUE(IsAwake(0, 2));
    EXPECT_FALSE(Tap(0, 3));
    Tap(0, 1);
    EXPECT_FALSE(IsAwake(0, 2));
    EXPECT_FALSE(Tap(0, 2));

    // The event without a shooter stands for the rescue. It flips the bags just as a move does, so
    // listeners have to cope with a null element.
    EventManager::OnShooterChoice->Raise(nullptr);
    EXPECT_TRUE(Tap(0, 2));
    EXPECT_TRUE(Tap(0, 3));
}

TEST_F(ObstaclesTest, ARainbowTakesItsColourOnlyWhenChosen) {
    Play({.board = {"Re Gr:rainbow"}});
    // Kept by reference because the rainbow leaves cell 0,1 when chosen, and its colour is read
    // after that.
    const GridElement& rainbow = At(0, 1);
    Tap(0, 0);
    EXPECT_FALSE(Wears(rainbow, COLOR::GREEN));
    EXPECT_TRUE(Tap(0, 1));
    EXPECT_TRUE(Wears(rainbow, COLOR::GREEN));
}

// The tunnel at 1,1 opens to the left into 1,0, the sole way out for orange at 2,0. It must fill
// that cell before way-outs are searched, or orange would wake for a moment.
TEST_F(ObstaclesTest, ATunnelRefillsItsExitBeforeAnyoneLooksForAWayOut) {
    Play({.board = {"Re ## ##", "Gr left:Ye,Pu ##", "Or ## ##"}, .slots = 5});
    HoldFire();
    const Vec3 exit = At(1, 0).Self().Position();
    const Skin& border = *At(1, 1).Self().Find("model")->Get<Skin>();
    const auto isBorderOf = [&border](COLOR color) {
        return border.GetMaterial() == AssetManager::Instance()->GetTunelMaterial(color);
    };
    EXPECT_FALSE(Tap(1, 1));
    Tap(0, 0);
    EXPECT_EQ(Counter(1, 1), "2");
    // The border shows the colour of the next shooter to come out: yellow first, then purple.
    EXPECT_TRUE(isBorderOf(COLOR::YELLOW));

    Tap(1, 0);
    EXPECT_EQ(Counter(1, 1), "1");
    EXPECT_TRUE(isBorderOf(COLOR::PURPLE));
    EXPECT_FALSE(IsAwake(2, 0));
    EXPECT_FALSE(Tap(1, 0)) << "it is still emerging";
    Game().Wait(0.3);
    EXPECT_THAT(At(1, 0).Self().Position(), IsNear(exit));

    EXPECT_TRUE(Tap(1, 0));
    Game().Wait(0.3);
    EXPECT_TRUE(Tap(1, 0));
    EXPECT_EQ(Counter(1, 1), "0");
    // With nothing left to release, the border keeps the last colour instead of changing.
    EXPECT_TRUE(isBorderOf(COLOR::PURPLE));
    // The flag must stay false while orange is on the board and turn true once the last shooter
    // has been taken.
    EXPECT_FALSE(Controller().IsDoneEffect);
    EXPECT_TRUE(Tap(2, 0));
    EXPECT_EQ(Deck(), "Re Gr Ye Pu Or");
    EXPECT_TRUE(Controller().IsDoneEffect);
}

TEST_F(ObstaclesTest, ATunnelOfEachDirectionReleasesInsideTheMoveThatVacatesItsExit) {
    const std::pair<std::vector<std::string>, Cell> boards[] = {
        {{"right:Gr Re Ye"}, {0, 1}},
        {{"Ye Re left:Gr"}, {0, 1}},
        {{"Re Ye", "up:Gr .."}, {0, 0}},
        {{"down:Gr ..", "Re ..", "Ye .."}, {1, 0}},
    };
    for (const auto& [board, exit] : boards) {
        SCOPED_TRACE(board.front());
        Play({.board = board});
        // When a listener added later hears that the exit was vacated, the green shooter must
        // already be registered there, so the refill happens during the move and not a frame
        // later.
        EventManager::OnElementMovedOut->Subscribe(&popups, [](const GridData& cell, Vec3) {
            EXPECT_EQ(At(cell.row, cell.column).Shooter()->Color(), COLOR::GREEN);
        });
        EXPECT_TRUE(Tap(exit.row, exit.column));
        // The second tap vacates the exit for good, as the tunnel held one shooter, and the check
        // above would then find no green one there.
        EventManager::OnElementMovedOut->Unsubscribe(&popups);
        Game().Wait(0.4);
        EXPECT_TRUE(Tap(exit.row, exit.column));
        EXPECT_EQ(Deck(), "Re Gr .. ..");
    }
}

// Green at 1,1 is walled in and depends on red's way out at 0,0, yet a tap on green sends both.
// Red takes the first slot although green was tapped.
TEST_F(ObstaclesTest, APairLeavesLeftFirstAndReportsTheRightOneInsideThatMove) {
    Play({.board = {".. ##", "Re Gr"}, .pairs = {{{1, 0}, {1, 1}}}});
    const Node& link = At(1, 0).ConnectedShooter()->Link()->Self();
    Record();
    EXPECT_TRUE(Tap(1, 1));
    EXPECT_EQ(Deck(), "Re Gr .. ..");
    // Green's events come first because its move is nested in the handling of red's. The pair
    // raises a single "choice", so it counts as one move.
    EXPECT_THAT(events, ElementsAre("out 1,1", "selected 1,1", "out 1,0", "selected 1,0", "choice 1,0"));
    Game().Wait(0.3);
    EXPECT_FALSE(link.IsActive());
}

// The first refusal comes from the chain. Yellow then breaks the chain but fills one of the two
// slots, so the pair is refused for lack of room until the deck has settled.
TEST_F(ObstaclesTest, APairNeedsTwoSlotsAndTheConsentOfBothKinds) {
    Play({.board = {"Re Gr:chain=Ye Ye"}, .slots = 2, .pairs = {{{0, 0}, {0, 1}}}});
    EXPECT_FALSE(Tap(0, 0));
    Tap(0, 2);
    EXPECT_FALSE(Tap(0, 0));
    Settle();
    EXPECT_TRUE(Tap(0, 0));
    EXPECT_EQ(Deck(), "Re Gr");
}

TEST_F(ObstaclesTest, APairOfARainbowAndABagLeavesNothingBehind) {
    Play({.board = {"Re:rainbow Gr:zip=open Ye"}, .pairs = {{{0, 0}, {0, 1}}}});
    // Link and bag are looked up before the tap, while both shooters are still in their cells.
    const Node& link = At(0, 0).ConnectedShooter()->Link()->Self();
    const Node& bag = *At(0, 1).Self().Find("bag");
    Tap(0, 0);
    Game().Wait(0.5);
    EXPECT_FALSE(link.IsActive());
    EXPECT_FALSE(bag.IsActive());
    EXPECT_TRUE(InSlot(1)->IsOpened());
}

TEST_F(ObstaclesTest, ALockOpensWhenItsKeyHasFlownOverAndTurned) {
    Play({.board = {"Re Gr"}, .locks = {{.key = {0, 0}, .lock = {0, 1}}}});
    // Held as Ref and not as plain references, because both nodes are destroyed during the test
    // and a Ref then reads as false.
    const Ref<Node> key = At(0, 0).Self().Find("Key");
    const Ref<Node> lock = At(0, 1).Self().Find("Lock");
    EXPECT_FALSE(IsAwake(0, 1));
    EXPECT_FALSE(Tap(0, 1));

    Tap(0, 0);
    Game().Wait(0.4);
    // At 0.4 s the lock still holds and at 0.5 s it is open, so these two waits enclose the moment
    // of opening.
    EXPECT_FALSE(Tap(0, 1));
    Game().Wait(0.1);
    EXPECT_TRUE(IsAwake(0, 1));
    EXPECT_TRUE(Tap(0, 1));
    Game().Wait(0.6);
    EXPECT_FALSE(key || lock);
}

}  // namespace
}  // namespace tindrel
