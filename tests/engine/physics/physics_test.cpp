/*
 * Checks ray casts against boxes, then the enter and exit events that sensors raise as they move
 * through trigger volumes. The trigger tests lie on one axis: Volume spans a stretch of it, Sensor
 * stands at a point, and MoveTo shifts a sensor and runs the frame that notices. Listeners write
 * each event into one shared string as sensor name, sign and volume tag, so a single comparison
 * covers both the events and their order.
 */
#include "engine/physics/physics.h"

#include "support/engine_fixture.h"
#include "support/near.h"

namespace tindrel {
namespace {

using RaycastTest = EngineFixture;

TEST_F(RaycastTest, FindsTheNearestEnabledBoxOnTheLayersAndInRange) {
    const auto boxAt = [](float z) -> BoxCollider& { return NewNode().SetLocalPosition({0, 0, z}).Add<BoxCollider>(); };
    const auto hit = [](float range, LayerMask mask) {
        const auto found = Physics::Raycast({}, range, mask);
        return found ? found->collider : nullptr;
    };
    BoxCollider& far = boxAt(9);
    BoxCollider& near = boxAt(5);
    boxAt(7).SetEnabled(false);
    boxAt(-3);
    // This box surrounds the ray's origin and the next one is scaled to nothing. Neither may be
    // reported, though both are closer than the expected hit.
    boxAt(0);
    boxAt(2).Self().SetLocalScale(0);
    near.Self().Layer = 3;

    EXPECT_EQ(hit(100, ALL_LAYERS), &near);
    EXPECT_EQ(hit(100, ~MaskOf(3)), &far);
    EXPECT_EQ(hit(4.4f, ALL_LAYERS), nullptr);
}

TEST_F(RaycastTest, FollowsTheNodesPose) {
    Node& node = NewNode().SetLocalPosition({0, 0, 10}).SetLocalRotation(Euler(0, 90, 0)).SetLocalScale(2);
    // Scaled by 2, the box is 6 by 2 by 2 with its centre at (0, 2, 10). The quarter turn lays its
    // long side along z, so it spans x from -1 to 1 and z from 7 to 13: a ray at x 1.1 passes by,
    // and one at 0.9 hits at z 7.
    node.Add<BoxCollider>(Vec3(3, 1, 1), Vec3(0, 1, 0));
    EXPECT_FALSE(Physics::Raycast({}));
    EXPECT_FALSE(Physics::Raycast({.origin = {1.1f, 2, 0}}));
    EXPECT_THAT(Physics::Raycast({.origin = {0.9f, 2, 0}}).value().point, IsNear(0.9f, 2, 7));
}

class TriggerTest : public EngineFixture {
protected:
    static Node& Volume(std::string_view tag, float from, float to) {
        Node& node = NewNode().SetLocalPosition(RIGHT * ((from + to) / 2));
        node.Tag = tag;
        node.Add<TriggerVolume>(Vec3(to - from, 1, 1));
        return node;
    }

    TriggerSensor& Sensor(float x, const std::string& name = {}) {
        auto& sensor = NewNode().SetLocalPosition(RIGHT * x).Add<TriggerSensor>();
        const auto note = [this, name](char sign) {
            return [this, name, sign](TriggerVolume& volume) { heard += name + sign + std::string(volume.Self().Tag); };
        };
        sensor.OnTriggerEnter.Subscribe(&sensor, note('+'));
        sensor.OnTriggerExit.Subscribe(&sensor, note('-'));
        return sensor;
    }

    std::string Step() {
        RunFrames();
        // Emptying the record here lets each step report its own events alone.
        return std::exchange(heard, {});
    }

    std::string MoveTo(TriggerSensor& sensor, float x) {
        sensor.Self().SetLocalPosition(RIGHT * x);
        return Step();
    }

    std::string heard;
};

TEST_F(TriggerTest, OneLongStepMissesNothingAndKeepsTheOrder) {
    Volume("C", 0.6f, 1);
    Volume("B", 0.4f, 0.41f);
    Volume("A", -1, 0.7f);
    TriggerSensor& sensor = Sensor(0);
    EXPECT_EQ(Step(), "+A");
    EXPECT_EQ(Step(), "");
    // The volume the sensor stood in is left first, though A reaches to 0.7, beyond B. Those met
    // on the way follow in path order, and B, already behind at the end, gets its exit right after
    // its entry.
    EXPECT_EQ(MoveTo(sensor, 0.9f), "-A+B-B+C");
    EXPECT_EQ(MoveTo(sensor, 0), "-C+A+B-B");
}

TEST_F(TriggerTest, AStepOverAVolumeFarSmallerThanItsLengthTouchesIt) {
    Node& speck = NewNode().SetLocalPosition(RIGHT * 0.5f);
    speck.Tag = "S";
    speck.Add<TriggerVolume>(Vec3(0.01f));
    TriggerSensor& sensor = Sensor(0.1f);
    EXPECT_EQ(Step(), "");
    // The step is 0.8 long and the volume 0.01 wide, so neither end of the step lies inside it.
    EXPECT_EQ(MoveTo(sensor, 0.9f), "+S-S");
    EXPECT_EQ(MoveTo(sensor, 0.5f), "+S");
    EXPECT_EQ(MoveTo(sensor, 0.1f), "-S");
}

TEST_F(TriggerTest, TheSensorInFrontEntersFirst) {
    Volume("A", 0.3f, 2);
    TriggerSensor& behind = Sensor(0, "b");
    TriggerSensor& front = Sensor(0.1f, "f");
    Step();
    // Both sensors move within one frame. The front one reaches 0.3 after 0.2 of its 0.5, the
    // other after 0.3 of its 0.5, so the front one is heard first although it was created second.
    behind.Self().SetLocalPosition(RIGHT * 0.5f);
    EXPECT_EQ(MoveTo(front, 0.6f), "f+Ab+A");
}

TEST_F(TriggerTest, JumpsAndTimeSpentSwitchedOffTouchNothingOnTheWay) {
    Volume("A", 0.4f, 0.5f);
    TriggerSensor& sensor = Sensor(5);
    Step();
    // A move of 5 counts as a jump and is not swept, while the moves of 0.9 in other tests are.
    EXPECT_EQ(MoveTo(sensor, 0), "");
    sensor.SetEnabled(false);
    sensor.SetEnabled(true);
    EXPECT_EQ(MoveTo(sensor, 0.9f), "");
}

TEST_F(TriggerTest, AVolumeSwitchedOffRaisesNoExitAndIsEnteredAnew) {
    Node& volume = Volume("A", -1, 1);
    Sensor(0);
    Step();
    volume.SetActive(false);
    EXPECT_EQ(Step(), "");
    volume.SetActive(true);
    EXPECT_EQ(Step(), "+A");
}

TEST_F(TriggerTest, AListenerMayDestroyWhatIsStillToBeRaised) {
    Node& first = Volume("A", 0.2f, 0.3f);
    Volume("B", 0.5f, 0.6f);
    Volume("C", 0.7f, 0.8f);
    TriggerSensor& sensor = Sensor(0);
    // The recording listeners were subscribed first, so "+A" is noted before A is destroyed, and
    // its exit is then never raised. B's exit destroys the sensor, which leaves C unentered.
    sensor.OnTriggerEnter.Subscribe(&sensor, [&](TriggerVolume&) { first.DestroyNow(); });
    sensor.OnTriggerExit.Subscribe(&sensor, [&](TriggerVolume&) { sensor.Self().DestroyNow(); });
    Step();
    EXPECT_EQ(MoveTo(sensor, 0.9f), "+A+B-B");
    EXPECT_EQ(Step(), "");
}

}  // namespace
}  // namespace tindrel
