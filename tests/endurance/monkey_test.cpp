// A monkey plays for two hundred thousand actions, over many seeds, levels and screens, while the clock jumps, the
// game loses its focus and the ads fail. Nothing may crash or hang, the stocks stay within their limits, and after
// each run the player still gets into a level by presses. A fault prints the script that repeats its run.

#include "drive/monkey.h"

#include <fstream>
#include <sstream>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "drive/game_state.h"
#include "drive/script.h"
#include "engine/core/assets.h"
#include "support/child_process.h"

namespace tindrel {
namespace {

/// The sanitizers take about ten times as long over each action, and get a fifth of them.
constexpr int CASES = 16;
constexpr int RUNS_PER_CASE = IS_SANITIZED ? 5 : 25;
constexpr int ACTIONS_PER_RUN = 500;
constexpr std::chrono::seconds HANG(IS_SANITIZED ? 900 : 90);
constexpr int MOST_FAULTS_TOLD = 3;

constexpr glm::ivec2 SCREENS[] = {{540, 1170}, {540, 960}, {768, 1024}, {480, 1120}, {1080, 1920}};
constexpr int FRAME_RATES[] = {10, 10, 20, 30, 60};
constexpr int LEVELS[] = {1, 2, 3, 7, 9, 13, 17, 20, 31, 48, 96, 150, 333, 599, 600};
constexpr int COINS[] = {0, 40, 200, 1'000, 100'000};
constexpr int STOCKS[] = {0, 0, 1, 3};
constexpr int LIVES[] = {0, 1, 3, 5, 5};
constexpr const char* BOOSTER_KEYS[] = {"BOOSTER_SLOT_COUNT", "BOOSTER_MOVE_COUNT", "BOOSTER_SUPER_COUNT"};
constexpr int NO_ADS_ONE_IN = 4;

template <class T, std::size_t N>
const T& OneOf(RandomStream& dice, const T (&choices)[N]) {
    return choices[dice.Range(0, N)];
}

/// What a run begins with: the options of the program and the lines that arrange its store.
struct Start {
    Session::Options options;
    std::vector<std::string> lines;

    explicit Start(int number) {
        RandomStream dice(~static_cast<std::uint64_t>(number));
        options = {.size = OneOf(dice, SCREENS),
                   .framesPerSecond = OneOf(dice, FRAME_RATES),
                   .seed = static_cast<std::uint64_t>(number),
                   .log = [](auto...) {}};
        lines.push_back(fmt::format("set UnlockLevel {}", OneOf(dice, LEVELS)));
        lines.push_back(fmt::format("set Coin {}", OneOf(dice, COINS)));
        for (const char* key : BOOSTER_KEYS) lines.push_back(fmt::format("set {} {}", key, OneOf(dice, STOCKS)));
        lines.push_back(fmt::format("set userLives {}", OneOf(dice, LIVES)));
        if (dice.Range(0, NO_ADS_ONE_IN) == 0) lines.emplace_back("set IsNoAds 1");
    }

    std::string Command() const {
        return fmt::format("# tindrel-drive --size {}x{} --fps {} --seed {}", options.size.x, options.size.y,
                           options.framesPerSecond, options.seed);
    }
};

void RunLines(Session& session, const std::vector<std::string>& lines) {
    std::ostringstream unheard;
    for (const std::string& line : lines) RunScriptLine(session, line, unheard);
}

struct Tally {
    int next = 0;
    int actions = 0;
    int linesToPlayAgain = 0;
};

class MonkeyTest : public testing::TestWithParam<int> {
protected:
    static int FirstRun() { return GetParam() * RUNS_PER_CASE; }

    /// The run's lines go to the script as they are carried out, so that it tells also of a crash.
    void Play(int number) {
        const Start start(number);
        std::ofstream script(ScriptFile(), std::ios::trunc);
        bool isPlayingAgain = false;
        const auto write = [&](std::string_view line) {
            script << line << std::endl;
            if (isPlayingAgain) ++tally->linesToPlayAgain;
        };
        write(start.Command());
        std::ranges::for_each(start.lines, write);
        try {
            Session session(start.options);
            RunLines(session, start.lines);
            Monkey monkey(session, start.options.seed, write);
            for (int action = 0; action < ACTIONS_PER_RUN; ++action, ++tally->actions) monkey.Act();
            write("# back into a level");
            isPlayingAgain = true;
            monkey.PlayAgain();
        } catch (const std::exception& error) {
            write(fmt::format("# {}", error.what()));
            throw;
        }
    }

    void PlayTheRest() {
        for (int& number = tally->next; number < FirstRun() + RUNS_PER_CASE; ++number) {
            const ProcessorTimeLimit limit(HANG);
            Play(number);
        }
    }

    std::filesystem::path ScriptFile() const { return folder.Path() / "run.drive"; }

    TemporaryFolder folder;
    SharedWithChildren<Tally> tally;
};

TEST_P(MonkeyTest, BreaksNothingAndLeavesTheWayIntoALevel) {
    tally->next = FirstRun();
    for (int faults = 0; faults < MOST_FAULTS_TOLD; ++faults, ++tally->next) {
        const std::string outcome = ChildProcess([this] { PlayTheRest(); }).Outcome();
        if (outcome == ChildProcess::SUCCESS) break;
        ADD_FAILURE() << "run " << tally->next << ": " << (outcome == ChildProcess::KILLED ? "a hang" : outcome)
                      << "; this script repeats it:\n"
                      << ReadFile(ScriptFile()).value_or("");
    }
    fmt::print("{} runs from {}: {} actions, and {} lines to play again\n", tally->next - FirstRun(), FirstRun(),
               tally->actions, tally->linesToPlayAgain);
}

INSTANTIATE_TEST_SUITE_P(, MonkeyTest, testing::Range(0, CASES));

/// What a failure prints is worth only as much as this.
TEST(MonkeyScriptTest, TheLinesOfARunRepeatIt) {
    constexpr int ACTIONS = 300;
    const Start start(1);
    std::vector<std::string> lines = start.lines;
    const auto play = [&start](const std::function<void(Session&)>& body) {
        Session session(start.options);
        body(session);
        std::string store;
        for (const char* key : {"Coin", "UnlockLevel", "userLives", "BOOSTER_SLOT_COUNT", "PlayCount"}) {
            store += fmt::format(" {}={}", key, session.Store().GetInt(key));
        }
        return DescribeGameState() + store;
    };

    const std::string monkeyed = play([&](Session& session) {
        RunLines(session, lines);
        Monkey monkey(session, start.options.seed, [&lines](std::string_view line) { lines.emplace_back(line); });
        for (int action = 0; action < ACTIONS; ++action) monkey.Act();
    });
    EXPECT_EQ(lines.size(), start.lines.size() + ACTIONS);
    EXPECT_EQ(play([&lines](Session& session) { RunLines(session, lines); }), monkeyed);
}

}  // namespace
}  // namespace tindrel
