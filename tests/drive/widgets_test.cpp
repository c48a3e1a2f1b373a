/*
 * Drives buttons, labels and text fields of the test's own by script commands, to pin down how the
 * commands find, order and reach widgets. The fixture launches the game, then lays a canvas with a
 * backdrop over it, and each test adds its widgets on top. What is added later covers what was
 * added before.
 */
#include "content/kit/widgets.h"

#include "engine/core/time.h"
#include "engine/scene/world.h"
#include "engine/ui/text_field.h"
#include "support/game_fixture.h"

namespace tindrel {

// Scripts press it as DriveProbe.OnClick, so renaming the type or the method breaks them.
struct DriveProbe final : Component {
    int clicks = 0;
    void OnClick() { ++clicks; }
};

namespace {

using testing::Contains;
using testing::Not;

/// A canvas of the test's own, over whatever the game shows.
class WidgetsTest : public GameFixture {
protected:
    static constexpr int ABOVE_THE_GAME = 100'000;

    WidgetsTest() {
        // Must come before the launch. The frame counts below rest on it.
        options.framesPerSecond = 10;
        Run("launch");
        canvas = Kit::AddCanvas(World::Get().LastingRoot(), "Test", ABOVE_THE_GAME).Self();
        Kit::AddBackdrop(*canvas, WHITE);
    }

    DriveProbe& AddProbe(float x, float y) {
        Button& button = Kit::AddBareButton(*canvas, At(x, y, 150, 150));
        DriveProbe& probe = button.Self().Add<DriveProbe>();
        button.Bind<&DriveProbe::OnClick>(probe);
        return probe;
    }

    Ref<Node> canvas;
};

TEST_F(WidgetsTest, NamesakesCountFromTheLeftOrInAColumnFromTheTop) {
    DriveProbe& right = AddProbe(300, 10);
    DriveProbe& left = AddProbe(-300, 0);
    // Numbers start at 0 on the left, so #1 is the right probe, although it was added first and
    // lies higher.
    Run("press DriveProbe.OnClick#1");
    EXPECT_EQ(std::pair(left.clicks, right.clicks), std::pair(0, 1));

    // Now only 10 units apart sideways, the two count as one column, and the upper one, still
    // `right`, comes first.
    Rect::Of(right.Self()).SetAnchoredPosition({-290, 400});
    Run("press DriveProbe.OnClick");
    EXPECT_EQ(std::pair(left.clicks, right.clicks), std::pair(0, 2));

    EXPECT_NE(ErrorOf("press DriveProbe.OnClick#2"), "");
    EXPECT_NE(ErrorOf("press DriveProbe.OnClick#x"), "");
}

TEST_F(WidgetsTest, ACoveredButtonIsListedButNotReachedAndAHiddenOneIsNeither) {
    DriveProbe& probe = AddProbe(0, 0);
    Kit::AddBackdrop(*canvas, WHITE);
    EXPECT_THAT(Lines("press DriveProbe.OnClick\nbuttons"), Contains("DriveProbe.OnClick"));
    EXPECT_EQ(probe.clicks, 0);

    probe.Self().SetActive(false);
    EXPECT_THAT(Lines("buttons"), Not(Contains("DriveProbe.OnClick")));
}

TEST_F(WidgetsTest, TapsCountFromTheTopLeftAndHoldsLast) {
    const DriveProbe& probe = AddProbe(-400, 800);
    // On a screen of 540 by 1170 with two canvas units to a pixel, the probe is at 270 - 200 = 70
    // and 585 - 400 = 185. 985 is its mirror image, where it would be if counted from the bottom.
    Run("tap 70 985");
    EXPECT_EQ(probe.clicks, 0);
    Run("tap 70 185");
    EXPECT_EQ(probe.clicks, 1);

    const std::int64_t before = Time::Frame();
    Run("hold DriveProbe.OnClick 2");
    // 2 s at 10 frames a second, and one frame more.
    EXPECT_EQ(Time::Frame() - before, 21);
    EXPECT_EQ(probe.clicks, 2);
}

TEST_F(WidgetsTest, UntilRunsUpToTheTextOrGivesUp) {
    Label& label = Kit::AddLabel(*canvas, At(0, 0), "Soon", Kit::Plain(50));
    label.After(RealSeconds(3), [&label] { label.SetText("All\ndone now"); });
    const double start = Time::Real();
    // The line break in the label matches the space, and a part of the text is enough.
    EXPECT_THAT(Lines("until \"All done\"\ntexts"), Contains("All done now"));
    EXPECT_NEAR(Time::Real() - start, 3, 0.01);

    EXPECT_EQ(ErrorOf("until \"Never\""), "line 1: still waiting for \"Never\" after 900 s");
}

TEST_F(WidgetsTest, TypingReplacesAFieldsTextUnlessItIsCovered) {
    Node& node = AddRect(*canvas, At(0, 0, 400, 100));
    TextField& field = node.Add<TextField>(Kit::AddLabel(node, Whole(), "", Kit::Plain(50)), nullptr);
    // The ü takes two bytes in UTF-8, so nothing may be left over from mixing up letters and
    // bytes.
    field.SetText("früher");
    Run("type 0 \"two words\"");
    EXPECT_EQ(field.Text(), "two words");

    Kit::AddBackdrop(*canvas, WHITE);
    EXPECT_EQ(ErrorOf("type 0 more"), "line 1: text field 0 takes no typing");
}

}  // namespace
}  // namespace tindrel
