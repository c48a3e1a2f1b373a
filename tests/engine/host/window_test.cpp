/*
 * Opens a real window on a virtual display and sends it input from outside, to check that clicks,
 * keys and resizing arrive in the engine. Each call of runAfter runs the window's loop until a
 * condition holds, with one engine frame per turn. A second test checks the error raised when
 * there is no display to open.
 */
#include "engine/host/window.h"

#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "support/engine_fixture.h"
#include "support/virtual_display.h"

namespace tindrel {
namespace {

using WindowTest = EngineFixture;

TEST_F(WindowTest, RealClicksKeysAndResizingReachTheGame) {
    const VirtualDisplay display({400, 800});
    Window window({.title = "WindowTest", .size = {{400, 800}}});
    Display::Get().facts = window.Facts();

    Node& canvas = NewNode();
    canvas.Add<Canvas>(0);
    Node& node = AddRect(canvas, At(Anchor::TOP_LEFT, 270, -270, 200, 200));
    node.Add<Image>("ui/button_green");
    int clicks = 0;
    node.Add<Button>().OnClick.Subscribe(&node, [&clicks] { ++clicks; });

    // Input arrives some frames after it is sent, so the loop waits for its effect. This bound
    // ends the loop if the effect never comes, and the expectations after it then fail.
    constexpr int FRAMES_OF_PATIENCE = 1200;
    std::string typed;
    const auto runAfter = [&](const std::string& input, const std::function<bool()>& isDone) {
        int frames = 0;
        window.Run({.runFrame =
                        [&](double seconds) {
                            engine->RunFrame(seconds);
                            Display::Get().wishes.textInput = true;
                            typed += Input::Text();
                            // Input is sent once, on the second frame, when a first frame has
                            // already run with the button in place.
                            if (++frames == 2) display.Do(input);
                            if (isDone() || frames == FRAMES_OF_PATIENCE) window.Close();
                        },
                    .setFocus = [](bool) {}});
    };

    // The first click is where the button would be if y were not turned over.
    runAfter("mousemove 100 700 click 1 mousemove 100 100 click 3 click 1 key a BackSpace",
             [&] { return typed.size() == 2; });
    // Three clicks were sent: one at the mirrored height, 800 - 100 = 700, one with the right
    // button and one with the left on the button itself. Only the last counts.
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(typed, "a\b");

    runAfter("search --name WindowTest windowsize 300 500", [] { return Display::Size().x != 400; });
    EXPECT_EQ(Display::Size(), Vec2(300, 500));
}

TEST_F(WindowTest, WithoutADisplayItSaysSo) {
    const Variable display("DISPLAY", nullptr);
    const Variable wayland("WAYLAND_DISPLAY", "none");
    const Variable driver("SDL_VIDEODRIVER", nullptr);

    EXPECT_THAT([] { const Window window(Window::Options{}); },
                testing::ThrowsMessage<std::runtime_error>(testing::HasSubstr("no display")));
}

}  // namespace
}  // namespace tindrel
