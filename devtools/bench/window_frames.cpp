/*
 * Measures the fight as drawn in a real window, and returns the figures as one line. The window's
 * loop is entered anew for each frame and closes itself again, so that a lap can be taken between
 * frames. The time to the first frame is counted from the start of the process, and is read before
 * the fight begins.
 */
#include "bench/window_frames.h"

#include <cstdlib>
#include <ctime>
#include <fstream>
#include <sstream>

#include <GLES3/gl3.h>
#include <sys/resource.h>
#include <unistd.h>

#include "bench/firefight.h"
#include "bench/stopwatch.h"
#include "engine/host/window.h"

namespace tindrel {
namespace {

constexpr glm::ivec2 SIZE{540, 1170};
constexpr int NO_FRAME_LIMIT = 1'000'000;

/// To the kernel's tick, and so with the loading of the libraries.
double MillisecondsSinceProcessStart() {
    constexpr int FIELDS_FROM_NAME_TO_START = 20;
    std::string status;
    std::getline(std::ifstream("/proc/self/stat"), status);
    // The program's name stands in parentheses and may itself hold spaces or parentheses, so
    // counting starts after the last one.
    std::istringstream fields(status.substr(status.rfind(')') + 1));
    std::string startTick;
    for (int i = 0; i < FIELDS_FROM_NAME_TO_START; ++i) fields >> startTick;

    timespec now{};
    // The kernel gives the start in ticks since boot, so the same clock is read here. With 100
    // ticks a second, a start at tick 5000 and a clock at 50.25 s make 250 ms.
    clock_gettime(CLOCK_BOOTTIME, &now);
    const double seconds = static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) / 1e9;
    return (seconds - std::stod(startTick) / static_cast<double>(sysconf(_SC_CLK_TCK))) * 1000;
}

long PeakMegabytes() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    // Linux gives this size in KiB.
    return usage.ru_maxrss / 1024;
}

/// Shows one frame of the running game, after calling `step`.
void ShowFrame(Window& window, const std::function<void()>& step) {
    // `glFinish` waits until the frame has been drawn, so that a lap includes the drawing and not
    // just the handing over of commands.
    window.Run({.runFrame =
                    [&](double) {
                        step();
                        // Set after the step, in each frame, so that these hold over whatever the
                        // game asked for during it.
                        Display::Get().wishes.frameRate = NO_FRAME_LIMIT;
                        Display::Get().wishes.verticalSync = false;
                        window.Close();
                    },
                .setFocus = [](bool) {},
                .drawOver = [] { glFinish(); }});
}

}  // namespace

std::string MeasureWindowFrames() {
    // Without a display, SDL is told to draw offscreen. This must come before the window is made,
    // and the 0 leaves a driver chosen in the environment as it is.
    if (!std::getenv("DISPLAY") && !std::getenv("WAYLAND_DISPLAY")) setenv("SDL_VIDEODRIVER", "offscreen", 0);

    Window window({.title = "Tindrel bench", .size = SIZE});
    Firefight fight;
    ShowFrame(window, [] {});
    const double firstFrame = MillisecondsSinceProcessStart();

    fight.Begin();
    // Made after `Begin`, so that launching and loading stay out of the first lap.
    Stopwatch frames;
    int drawCalls = 0;
    while (frames.Laps() < Firefight::FRAMES) {
        ShowFrame(window, [&fight] { fight.Step(); });
        frames.Lap();
        drawCalls = std::max(drawCalls, window.DrawCalls());
    }
    return fmt::format("median_ms {:.2f} p99_ms {:.2f} draw_calls {} first_frame_ms {:.0f} peak_mb {}",
                       frames.Quantile(0.5), frames.Quantile(0.99), drawCalls, firstFrame, PeakMegabytes());
}

}  // namespace tindrel
