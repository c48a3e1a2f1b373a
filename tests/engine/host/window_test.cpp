#include "engine/host/window.h"

#include <array>
#include <csignal>
#include <cstdlib>

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "support/engine_fixture.h"

namespace tindrel {
namespace {

/// Sets a variable of the environment, or with null removes it, for as long as this exists.
class Variable {
public:
    Variable(const char* name, const char* value) : _name(name) {
        if (const char* before = std::getenv(name)) _before = before;
        Set(value);
    }
    ~Variable() { Set(_before ? _before->c_str() : nullptr); }

private:
    void Set(const char* value) const { value ? setenv(_name, value, 1) : unsetenv(_name); }

    const char* _name;
    std::optional<std::string> _before;
};

/// An X server of the test's own, on which a window of 400 x 800 fills the screen.
class VirtualDisplay {
public:
    VirtualDisplay() {
        std::array<int, 2> ends{};
        if (pipe(ends.data()) != 0) return;
        const std::string command = fmt::format("exec Xvfb -displayfd {} -screen 0 400x800x24 -noreset", ends[1]);
        const std::array<const char*, 4> arguments{"sh", "-c", command.c_str(), nullptr};
        posix_spawnp(&_server, "sh", nullptr, nullptr, const_cast<char* const*>(arguments.data()), environ);
        close(ends[1]);

        // The server tells its number once it is ready.
        for (char digit = 0; read(ends[0], &digit, 1) == 1 && digit != '\n';) name += digit;
        close(ends[0]);
    }

    ~VirtualDisplay() {
        if (_server <= 0) return;
        kill(_server, SIGTERM);
        waitpid(_server, nullptr, 0);
    }

    std::string name = ":";

private:
    pid_t _server = 0;
};

using WindowTest = EngineFixture;

TEST_F(WindowTest, RealClicksKeysAndResizingReachTheGame) {
    const VirtualDisplay server;
    const Variable display("DISPLAY", server.name.c_str());
    const Variable driver("SDL_VIDEODRIVER", "x11");
    Window window({.title = "WindowTest", .size = {{400, 800}}});
    Display::Get().facts = window.Facts();

    Node& canvas = NewNode();
    canvas.Add<Canvas>(0);
    Node& node = AddRect(canvas, At(Anchor::TOP_LEFT, 270, -270, 200, 200));
    node.Add<Image>("ui/button_green");
    int clicks = 0;
    node.Add<Button>().OnClick.Subscribe(&node, [&clicks] { ++clicks; });

    constexpr int FRAMES_OF_PATIENCE = 1200;
    std::string typed;
    const auto runAfter = [&](const std::string& input, const std::function<bool()>& isDone) {
        int frames = 0;
        window.Run({.runFrame =
                        [&](double seconds) {
                            engine->RunFrame(seconds);
                            Display::Get().wishes.textInput = true;
                            typed += Input::Text();
                            if (++frames == 2) {
                                EXPECT_EQ(std::system(("xdotool " + input).c_str()), 0);
                            }
                            if (isDone() || frames == FRAMES_OF_PATIENCE) window.Close();
                        },
                    .setFocus = [](bool) {}});
    };

    // The first click is where the button would be if y were not turned over.
    runAfter("mousemove 100 700 click 1 mousemove 100 100 click 3 click 1 key a BackSpace",
             [&] { return typed.size() == 2; });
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
