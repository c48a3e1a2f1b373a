// What an author can ask of a level, beyond what play itself does.

#include "engine/render/model.h"
#include "engine/render/skin.h"
#include "gameplay/belt/belt_controller.h"
#include "gameplay/belt/belt_data_so.h"
#include "gameplay/board/locked_element.h"
#include "gameplay/level_fixture.h"
#include "support/near.h"

namespace tindrel {
namespace {

using AuthoringTest = LevelFixture;

TEST_F(AuthoringTest, TheListsOfALevelCanBeGatheredFromItsObjects) {
    Play({.board = {"right:Ye Re Gr"}, .groups = "Ye Gr Re Re Gr Ye"});
    // Takes the list away, so that the check has to rebuild it from the scene in the same order.
    const auto elements = std::exchange(Grid().GridElements, {});
    Grid().CheckNullGridElement();
    EXPECT_EQ(Grid().GridElements, elements);

    Level().CheckListShooter();
    Level().CollectAllShooters();
    Level().GenerateColorsFromShooters();
    // Two entries for each shooter, gathered by colour. The order is neither that of the board nor
    // that of the groups above, so the list must come from the shooters.
    const COLOR colors[] = {COLOR::RED, COLOR::RED, COLOR::GREEN, COLOR::GREEN, COLOR::YELLOW, COLOR::YELLOW};
    EXPECT_TRUE(std::ranges::equal(Level().ListColorSpawn(), colors, {}, &BulletData::Color));
}

TEST_F(AuthoringTest, AKeyAndALockMakeTheirOwnModelsInTheirColour) {
    Play({.board = {"Re Gr"}});
    for (const TypeLocked type : {TypeLocked::KEY, TypeLocked::LOCK}) {
        Node& bearer = Level().Self().AddChild();
        auto& part = bearer.Add<LockedElement>();
        // The part gets a fresh node, so the single child counted below can only be the model that
        // CreateObstacles() makes. Of the two types, the lock alone counts as locked.
        part.Init(nullptr, type, COLOR::PINK);
        part.CreateObstacles();
        ASSERT_EQ(bearer.Children().size(), 1u);
        EXPECT_EQ(bearer.GetInChildren<Skin>()->GetMaterial(), part.GetColorFromEnum(COLOR::PINK));
        EXPECT_EQ(part.IsLocked(), type == TypeLocked::LOCK);
    }
}

TEST_F(AuthoringTest, TheBeltFindsItsSurfaceAndCanSlideIn) {
    Play({.board = {"Re"}});
    auto& belt = *Level().Self().GetInChildren<BeltController>();
    Model& track = *belt.Self().Find("BlockTrack")->Get<Model>();
    const Material themed = track.GetMaterial();
    // Empties the material slot first; otherwise the comparison below would hold even if
    // SetMaterial() did nothing.
    track.SetMaterial(0, {});
    belt.GetComponentBeltRenderer();
    belt.SetMaterial();
    EXPECT_EQ(track.GetMaterial(), themed);

    belt.SplineController()->MoveBelt();
    // After 2.9 seconds the belt still waits at z = -2.5, and by 4.1 seconds it has arrived at the
    // origin.
    Game().Wait(2.9);
    EXPECT_THAT(belt.Self().Position(), IsNear(0, 0, -2.5f));
    Game().Wait(1.2);
    EXPECT_THAT(belt.Self().Position(), IsNear(Vec3(0)));
}

TEST_F(AuthoringTest, AnAlternativeBeltNeedsItsRemoteSwitch) {
    // Two entries make 0 and 1 the valid indices. With the switch on, -1 and 2 test both sides of
    // that range; with it off, even a valid index gives null.
    const BeltDataSO data{.NewBelts = {{}, {}}};
    for (const bool isOn : {false, true}) {
        // The running game ends before the remote value changes, so the next one starts with it.
        Game().Quit();
        Remote("enable_alt_belt", isOn ? "true" : "false");
        Play({.board = {"Re"}});
        EXPECT_EQ(data.CheckBeltID(1), isOn ? &data.NewBelts[1] : nullptr);
        EXPECT_EQ(data.CheckBeltID(-1), nullptr);
        EXPECT_EQ(data.CheckBeltID(2), nullptr);
    }
}

TEST_F(AuthoringTest, TheReleaseAnimationEndsByFreeingTheSlot) {
    Play({.board = {"Re Gr"}});
    // With fire held the shooter can't empty itself, so the release animation alone must free the
    // slot.
    HoldFire();
    Tap(0, 0);
    Game().Wait(0.5);
    InSlot(0)->Run(InSlot(0)->PlayAnimRelease());
    Game().Wait(1.3);
    EXPECT_EQ(Deck(), "Re .. .. ..");
    Game().Wait(1.3);
    EXPECT_EQ(Deck(), ".. .. .. ..");
    // One shooter of two is gone, and it counts as half the level although it was not allowed to
    // fire.
    EXPECT_FLOAT_EQ(Controller().GetLevelProgress(), 0.5f);
}

}  // namespace
}  // namespace tindrel
