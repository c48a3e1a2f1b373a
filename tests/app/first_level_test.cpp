// The real tindrel in a window, with the real clock and the X server's own pointer.

#include <csignal>
#include <optional>
#include <thread>

#include <fmt/format.h>
#include <sys/stat.h>
#include <unistd.h>

#include "app/app.h"
#include "drive/level_play.h"
#include "foundation/configs.h"
#include "support/child_process.h"
#include "support/program_fixture.h"
#include "support/virtual_display.h"

namespace tindrel {
namespace {

using namespace std::chrono_literals;

constexpr glm::ivec2 SIZE{216, 468};
constexpr auto BETWEEN_LOOKS = 200ms;
constexpr int LOOKS_OF_PATIENCE = 1500;

struct Places {
    Vec2 accept{};
    std::vector<Vec2> shooters;
    Vec2 nextLevel{};
};

/// Where things are on a screen of that size, from a game without a window.
Places Rehearse() {
    Session session({.size = SIZE, .log = [](auto...) {}});
    session.Services().consent.mode = ScriptedConsent::Mode::ASK;
    session.Launch();
    session.Wait(2);

    Places places{.accept = session.ButtonPlace("ConsentFormView.OnClickAccept")};
    session.Tap(places.accept);
    LevelPlay::UntilPlaying(session);
    for (const Cell cell : {Cell{0, 0}, {0, 1}, {1, 0}, {1, 1}}) places.shooters.push_back(LevelPlay::CellPlace(cell));
    LevelPlay::Solve(session);
    places.nextLevel = session.ButtonPlace("WinView.OnClickNextLevel");
    return places;
}

class FirstLevelTest : public ProgramFixture {
protected:
    void BecomeTheGame() const {
        if (chdir(folder.Path().c_str()) != 0 || !std::freopen("err", "w", stderr)) return;
        const std::string size = fmt::format("{}x{}", SIZE.x, SIZE.y);
        std::vector<std::string> words = Launcher(Built("tindrel"));
        words.insert(words.end(), {"--data", ".", "--size", size});
        std::vector<char*> arguments;
        arguments.reserve(words.size() + 1);
        for (std::string& word : words) arguments.push_back(word.data());
        arguments.push_back(nullptr);
        execvp(arguments[0], arguments.data());
    }

    void SetUp() override {
        Arrange();
        game.emplace([this] { BecomeTheGame(); });
    }

    /// What the data folder holds before the game starts.
    virtual void Arrange() {}

    /// Clicks the targets in turn, over and over, until the game has written that in the file, its events by default. A
    /// click that comes too early or too late for its place does nothing, so the speed of the machine does not matter.
    void ClickUntil(const std::vector<Vec2>& targets, std::string_view reported,
                    std::string_view file = "events.jsonl") {
        for (int look = 0; Read(file).find(reported) == std::string::npos; ++look) {
            if (game->HasEnded() || look == LOOKS_OF_PATIENCE) {
                throw std::runtime_error(fmt::format("no {} was reported. The log:\n{}", reported, Read("err")));
            }
            const glm::ivec2 place = targets[look % targets.size()];
            display.Do(fmt::format("mousemove {} {} click 1", place.x, SIZE.y - place.y));
            std::this_thread::sleep_for(BETWEEN_LOOKS);
        }
    }

    const Places places = Rehearse();
    const VirtualDisplay display{SIZE};
    const Variable silence{"ALSOFT_DRIVERS", "null"};
    std::optional<ChildProcess> game;
};

TEST_F(FirstLevelTest, ANewPlayerConsentsWinsAndQuitsWithTheProgressSaved) {
    ClickUntil({places.accept}, "ad_request");
    ClickUntil(places.shooters, "win_level_1");
    ClickUntil({places.nextLevel}, "start_level_2");
    display.Do("search --name ^Tindrel$");

    // With no window manager there is no close button; SDL makes the same event of both.
    game->Signal(SIGTERM);
    EXPECT_EQ(game->Outcome(), ChildProcess::SUCCESS) << Read("err");

    const Store saved(App::StoreFileIn(folder.Path()));
    EXPECT_EQ(saved.GetInt("PrivacyConsent"), 1);
    EXPECT_EQ(saved.GetInt("TUTORIAL_COMPLETED_1"), 1);
    EXPECT_EQ(saved.GetInt(Configs::UNLOCKED_LEVEL), 2);
    EXPECT_EQ(saved.GetInt(Configs::COIN), 40);
}

// As when the terminal that started the game is closed.
TEST_F(FirstLevelTest, AHangUpQuitsAsClosingTheWindowDoes) {
    ClickUntil({places.accept}, "ad_request");
    game->Signal(SIGHUP);
    EXPECT_EQ(game->Outcome(), ChildProcess::SUCCESS) << Read("err");
    EXPECT_EQ(Store(App::StoreFileIn(folder.Path())).GetInt("PrivacyConsent"), 1);
}

class EventsInTheWayTest : public FirstLevelTest {
protected:
    void Arrange() override { ASSERT_EQ(mkfifo((folder.Path() / "events.jsonl").c_str(), 0600), 0); }
};

// A fifo that nobody reads, where the game would write its events: the game neither waits on it nor writes to it, and
// a signal still quits it in order.
TEST_F(EventsInTheWayTest, TheGamePlaysOnAndQuits) {
    ClickUntil({places.accept}, "Events cannot be written", "err");
    game->Signal(SIGTERM);
    EXPECT_EQ(game->Outcome(), ChildProcess::SUCCESS) << Read("err");
    EXPECT_TRUE(std::filesystem::is_fifo(folder.Path() / "events.jsonl"));
}

}  // namespace
}  // namespace tindrel
