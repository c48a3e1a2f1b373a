/*
 * Checks the interface through a canvas on a scripted screen: layout, pointer events, scrolling,
 * typing and the queries about what is visible. A test builds rectangles under root and posts
 * pointer events or text, then lets a frame handle them. The counter bound to the buttons tells
 * how many clicks arrived. Places and sizes are given in canvas units, while pointer positions and
 * ExpectOnScreenAt use pixels.
 */
#include "engine/ui/ui.h"

#include "engine/ui/alpha_group.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/copy_look.h"
#include "engine/ui/label.h"
#include "engine/ui/layout.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/text_field.h"
#include "engine/ui/ui_query.h"
#include "support/engine_fixture.h"

namespace tindrel {
namespace {

using Kind = PointerEvent::Kind;

class Counter : public Component {
public:
    void Count() { ++clicks; }

    int clicks = 0;
};

/// The screen is 540 x 1170, so a pixel is two canvas units.
class UiTest : public EngineFixture {
protected:
    static constexpr Vec2 MIDDLE{270, 585};

    Button& AddButton(Node& parent, const Place& place) {
        return AddRect(parent, place).Add<Button>().Bind<&Counter::Count>(counter);
    }

    // Runs a frame after each event, so the next one meets the state this one has left.
    void Pointer(Kind kind, Vec2 position, int pointer = PointerEvent::MOUSE) {
        Input::Get().Post({.kind = kind, .position = position, .pointer = pointer});
        RunFrames();
    }

    void ExpectOnScreenAt(const Node& node, Vec2 expected) const {
        const Vec2 actual = canvas.WorldToScreen(node.Position());
        EXPECT_NEAR(actual.x, expected.x, 0.01);
        EXPECT_NEAR(actual.y, expected.y, 0.01);
    }

    // Each of these three is made from the one above it, so their order matters.
    Canvas& canvas = NewNode().Add<Canvas>(0);
    Node& root = canvas.Self();
    Counter& counter = root.Add<Counter>();
};

TEST_F(UiTest, AnchoredRectanglesFollowTheScreenAndTheMatch) {
    Node& band = AddRect(root, Band(Anchor::TOP, 200));
    const Node& corner = AddRect(band, At(Anchor::BOTTOM_RIGHT, -100, 40, 50, 50));
    // The canvas is 1080 x 2340 units and the band covers its top 200. Its bottom right corner is
    // at (1080, 2140); the offset gives (980, 2180), and half of that is the pixel position.
    ExpectOnScreenAt(corner, {490, 1090});

    Display::Get().facts.size = {720, 960};
    // Now the height decides the scale: 960 pixels are 1920 units, so the width becomes 1440. The
    // corner is at (1340, 1760) units, or (670, 880) pixels.
    canvas.SetMatch(1);
    RunFrames();
    EXPECT_NEAR(Rect::Of(band).Size().x, 1440, 0.01);
    ExpectOnScreenAt(corner, {670, 880});
}

TEST_F(UiTest, AnotherParentKeepsEitherTheScreenPlaceOrTheAnchoredOne) {
    Node& box = AddRect(root, At(Anchor::BOTTOM_LEFT, 200, 200, 400, 400));
    Node& item = AddRect(root, At(Anchor::TOP, 0, -100, 10, 10));

    // By default the item stays where it is on the screen, and its anchored position changes to
    // suit the box.
    item.SetParent(&box);
    ExpectOnScreenAt(item, {270, 1120});

    Rect::Of(item).SetAnchoredPosition({0, -100});
    // Here the anchored numbers are kept instead. The same (0, -100), measured from the top of
    // root again, leads back to the first place.
    item.SetParent(&root, Node::Keep::LOCAL_POSE);
    ExpectOnScreenAt(item, {270, 1120});
}

TEST_F(UiTest, AClickNeedsThePointerToStayOnAUsableButton) {
    Node& group = AddRect(root, Whole());
    const Button& button = AddButton(group, At(0, 0, 200, 200));
    EXPECT_EQ(button.Name, "Counter.Count");

    // The button is 200 units wide, so it reaches 50 pixels from the middle: 49 hits and 51
    // misses.
    Click(MIDDLE + 49.0f);
    Click(MIDDLE + 51.0f);
    EXPECT_EQ(counter.clicks, 1);

    Pointer(Kind::DOWN, MIDDLE);
    // Leaving the button spoils the press, even though the pointer is back on it when released. A
    // cancelled press doesn't click either.
    Pointer(Kind::MOVE, {0, 0});
    Pointer(Kind::UP, MIDDLE);
    Pointer(Kind::DOWN, MIDDLE);
    Pointer(Kind::CANCEL, MIDDLE);

    Ui::Get().InputEnabled = false;
    Click(MIDDLE);
    Ui::Get().InputEnabled = true;
    // Set on the parent, and it holds for the button below it.
    group.Add<AlphaGroup>().Interactable = false;
    Click(MIDDLE);
    EXPECT_EQ(counter.clicks, 1);
}

TEST_F(UiTest, WhatIsDrawnLaterTakesThePointerUnlessItsFilterLetsItThrough) {
    class LeftHalfOnly : public Component, public PointerFilter {
        bool IsRaycastLocationValid(Vec2 point) const override { return point.x < MIDDLE.x; }
    };
    // This canvas is drawn over the first one, and its rectangle covers the whole screen.
    Node& mask = AddRect(NewNode().Add<Canvas>(1).Self(), Whole());
    Rect::Of(mask).TakesPointer = true;
    mask.Add<LeftHalfOnly>();
    AddButton(root, At(0, 0, 200, 200));

    // At x = 260 the filter accepts the point and the mask keeps the click. At 280 it refuses, and
    // the pointer goes on to the button beneath.
    Click(MIDDLE - 10.0f);
    EXPECT_EQ(counter.clicks, 0);
    Click(MIDDLE + 10.0f);
    EXPECT_EQ(counter.clicks, 1);
    EXPECT_FALSE(UiQuery::IsOverUi({500, 10}));
}

TEST_F(UiTest, AButtonMayDestroyItselfWhileTwoFingersHoldIt) {
    Display::Get().wishes.multiTouch = true;
    Button& button = AddButton(root, At(0, 0, 200, 200));
    // Subscribed after the counter, which still gets its click before the button goes.
    button.OnClick.Subscribe(&button, [&button] { button.Self().DestroyNow(); });

    // Both fingers go down before either is lifted. The first release clicks and destroys the
    // button, so the second one finds nothing to click.
    for (const Kind kind : {Kind::DOWN, Kind::UP}) {
        for (const int finger : {0, 1}) Pointer(kind, MIDDLE, finger);
    }
    EXPECT_EQ(counter.clicks, 1);
}

TEST_F(UiTest, DraggingAListScrollsItInsteadOfClickingAndItSpringsBack) {
    ScrollView& view = AddRect(root, At(0, 0, 400, 400)).Add<ScrollView>();
    view.Content().SetSize({400, 1000});
    AddButton(view.Content().Self(), Whole());

    Pointer(Kind::DOWN, MIDDLE);
    // 75 pixels are 150 units, a quarter of the 600 by which the content is taller than its
    // window, so the position falls from 1 to 0.75.
    Pointer(Kind::MOVE, MIDDLE + Vec2(0, 75));
    EXPECT_NEAR(view.NormalizedPosition(), 0.75, 0.001);
    // 1000 units from the start is past the end of the content. The release must not click, though
    // it is over the button, and within two seconds the list settles at 0.
    Pointer(Kind::MOVE, MIDDLE + Vec2(0, 500));
    Pointer(Kind::UP, MIDDLE);
    RunFor(2);
    EXPECT_NEAR(view.NormalizedPosition(), 0, 0.001);

    Click(MIDDLE + Vec2(0, 150));  // On the content, but outside the window.
    EXPECT_EQ(counter.clicks, 0);
    Click(MIDDLE);
    EXPECT_EQ(counter.clicks, 1);
}

TEST_F(UiTest, ARowArrangesOnlyWhenItsChildrenChange) {
    Node& row = AddRect(root, {}).Add<Layout>(Layout::Direction::ROW, 20).Self();
    Node& wide = AddRect(row, At(0, 0, 200, 50));
    Node& narrow = AddRect(row, At(0, 0, 100, 50));
    RunFrames();
    // The row is 200 + 20 + 100 = 320 wide and starts at -160, which puts the centres at -60 and
    // 110.
    EXPECT_EQ(wide.LocalPosition().x, -60);
    EXPECT_EQ(narrow.LocalPosition().x, 110);

    // A child moved by hand stays there, which shows that the row isn't arranged anew in every
    // frame.
    narrow.SetLocalPosition({500, 0, 0});
    RunFrames();
    EXPECT_EQ(narrow.LocalPosition().x, 500);

    // An inactive child takes no room and leaves no gap, so the other one is centred alone.
    wide.SetActive(false);
    RunFrames();
    EXPECT_EQ(narrow.LocalPosition().x, 0);
}

TEST_F(UiTest, AFieldTakesTypingOnlyWhileItHasTheKeyboard) {
    Node& node = AddRect(root, At(0, 0, 200, 100));
    const TextField& field = node.Add<TextField>(AddRect(node, Whole()).Add<Label>("", TextStyle{}), nullptr);
    const auto type = [this](std::string_view text) {
        Input::Get().PostText(text);
        RunFrames();
    };

    type("no");
    Click(MIDDLE);
    EXPECT_TRUE(Display::Get().wishes.textInput);
    // The backspace must remove the whole é, which is more than one byte in UTF-8. The line break
    // gives up the keyboard, so the 4 and the text after it are dropped.
    type("12é\b3\n4");
    type("no");
    EXPECT_EQ(field.Text(), "123");
    EXPECT_FALSE(Display::Get().wishes.textInput);
}

TEST_F(UiTest, QueriesListWhatAPlayerCanSee) {
    const auto addLabel = [this](const char* text, const Place& place) -> Node& {
        return AddRect(root, place).Add<Label>(text, TextStyle{}).Self();
    };
    // Each of the first four is hidden for a different reason: outside the screen, fully
    // transparent, scaled to nothing or inactive.
    addLabel("off screen", At(2000, 0));
    addLabel("faded", {}).Add<AlphaGroup>().Alpha = 0;
    addLabel("shrunk", {}).SetLocalScale(0.0f);
    addLabel("off", {}).SetActive(false);
    Node& shown = addLabel("shown", At(100, 0));
    shown.Add<Button>().Bind<&Counter::Count>(counter);
    CopyLook(shown, root);

    const auto labels = UiQuery::Labels();
    ASSERT_EQ(labels.size(), 2);
    EXPECT_EQ(labels[1].widget->Text(), "shown");
    // The first label is the original, 100 units or 50 pixels to the right of its copy. The copy
    // has no button, so there is one control.
    EXPECT_NEAR(labels[0].center.x - labels[1].center.x, 50, 0.01);
    EXPECT_EQ(UiQuery::Controls().size(), 1) << "a copy has the look alone";
}

}  // namespace
}  // namespace tindrel
