// The developers' programs given bad input: each says what is wrong, in its error output, and none of them crashes.

#include <gmock/gmock.h>

#include "editor/editor.h"
#include "engine/core/assets.h"
#include "support/program_fixture.h"
#include "support/virtual_display.h"

namespace tindrel {
namespace {

using testing::HasSubstr;

constexpr char LEVEL_FILE[] = "levels/Level01.json";
constexpr char ONE_QUICK_BENCHMARK[] = "--benchmark_filter=^BeltStep$ --benchmark_min_time=0.001";

/// One run of a program. The editor, which needs a window and runs until it is closed, is run in this process on a
/// display of its own, for as many frames as draw its panel; the others as a shell runs them.
struct BadInput {
    std::string name;
    std::string program;
    /// The editor's LEVEL, or the command line of another program.
    std::string arguments;
    /// What is read from standard input.
    std::string input;
    /// The text of LEVEL_FILE in the folder of the run; the packaged one when empty.
    std::string level;
    /// Whether standard output goes to a device that takes nothing, as a full disk does.
    bool isOutputFull = false;
    /// The exit status; the editor has none, as it is not ended.
    int status = 0;
    std::string says;
};

std::string PackagedLevel() {
    return ReadFile(Assets::PackagedFolder() / LEVEL_FILE).value();
}

/// The packaged first level with one of its texts replaced.
std::string LevelWith(std::string_view text, std::string_view replacement) {
    std::string level = PackagedLevel();
    const std::size_t place = level.find(text);
    if (place == std::string::npos) throw std::logic_error(fmt::format("the first level has no {}", text));
    return level.replace(place, text.size(), replacement);
}

std::vector<BadInput> Inputs() {
    const std::string word(20'000, 'x');
    const std::string name(30'000, 'n');
    const std::string badPath = "../../../etc/passwd";
    return {
        {.name = "ReportRefusesALevelWhoseBeltIsUnknown",
         .program = "tindrel-levels",
         .arguments = "--assets . report 1 1",
         .level = LevelWith("\"button\"", fmt::format("\"{}\"", badPath)),
         .status = 1,
         .says = fmt::format("Level01.json: the belt shape \"{}\" is unknown", badPath)},
        {.name = "AnUnknownSubcommandIsNamed",
         .program = "tindrel-levels",
         .arguments = "bogus",
         .status = 109,
         .says = "The following argument was not expected: bogus"},
        {.name = "AShotOnADeviceThatIsFullFails",
         .program = "tindrel-drive",
         .input = "launch\nshot /dev/full",
         .status = 1,
         .says = "line 2: cannot write /dev/full"},
        {.name = "AReportThatCannotBeWrittenFails",
         .program = "tindrel-levels",
         .arguments = "--assets . report 1 1",
         .isOutputFull = true,
         .status = 1,
         .says = "tindrel-levels: cannot write to standard output"},
        {.name = "AnAnswerThatCannotBeWrittenFails",
         .program = "tindrel-drive",
         .input = "launch\nstate\nstate",
         .isOutputFull = true,
         .status = 1,
         .says = "line 2: cannot write to standard output"},
        {.name = "ABenchReportToAFullDeviceFails",
         .program = "tindrel-bench",
         .arguments = std::string(ONE_QUICK_BENCHMARK) + " --benchmark_out=/dev/full",
         .status = 1,
         .says = "tindrel-bench: cannot write the report to /dev/full"},
        {.name = "ABenchReportThatCannotBeShownFails",
         .program = "tindrel-bench",
         .arguments = ONE_QUICK_BENCHMARK,
         .isOutputFull = true,
         .status = 1,
         .says = "tindrel-bench: cannot write the report to standard output"},
        {.name = "TheEditorTellsOfALongLevelName",
         .program = "tindrel-editor",
         .arguments = word,
         .says = fmt::format("Not opened. {}.json: cannot be read", word)},
        {.name = "TheEditorTellsOfALongBoardWord",
         .program = "tindrel-editor",
         .arguments = "Level01",
         .level = LevelWith("\"Ye Co\"", fmt::format("\"Ye {}\"", word)),
         .says = fmt::format("Not opened. Level01.json: board[0] has an unknown kind or colour in \"{}\"", word)},
        {.name = "TheEditorTellsOfALongBeltName",
         .program = "tindrel-editor",
         .arguments = "Level01",
         .level = LevelWith("\"button\"", fmt::format("\"{}\"", name)),
         .says = fmt::format("Not opened. Level01: the belt shape \"{}\" is unknown", name)},
        {.name = "TheEditorTellsOfALongUnknownKey",
         .program = "tindrel-editor",
         .arguments = "Level01",
         .level = LevelWith("\"slots\"", fmt::format("\"{}\": 1, \"slots\"", name)),
         .says = fmt::format("Not opened. Level01.json: has the unknown field \"{}\"", name)},
        {.name = "TheEditorTellsOfALongDifficulty",
         .program = "tindrel-editor",
         .arguments = "Level01",
         .level = LevelWith("\"NORMAL\"", fmt::format("\"{}\"", name)),
         .says = fmt::format("Not opened. Level01.json: difficulty has the unknown value \"{}\"", name)},
    };
}

class BadInputTest : public ProgramFixture, public testing::WithParamInterface<BadInput> {
protected:
    /// Returns 0 once the editor has drawn its panel; what it logs goes to the file "err".
    int Edit(const std::string& level) const {
        const VirtualDisplay display({1280, 860});
        testing::internal::CaptureStderr();
        {
            Editor editor({.assets = folder.Path(), .level = level});
            int frames = 2;
            editor.Run([&frames] { return --frames == 0; });
        }
        folder.Write("err", testing::internal::GetCapturedStderr());
        return 0;
    }
};

TEST_P(BadInputTest, IsToldAndEndsNoProgramAbruptly) {
    const BadInput& bad = GetParam();
    std::filesystem::copy(Assets::PackagedFolder() / "data", folder.Path() / "data");
    folder.Write(LEVEL_FILE, bad.level.empty() ? PackagedLevel() : bad.level);
    if (bad.isOutputFull) std::filesystem::create_symlink("/dev/full", folder.Path() / "out");

    const int status =
        bad.program == "tindrel-editor" ? Edit(bad.arguments) : Run(Built(bad.program), bad.arguments, bad.input);
    EXPECT_EQ(status, bad.status);
    EXPECT_THAT(Read("err"), HasSubstr(bad.says));
}

INSTANTIATE_TEST_SUITE_P(Rows, BadInputTest, testing::ValuesIn(Inputs()),
                         [](const testing::TestParamInfo<BadInput>& row) { return row.param.name; });

}  // namespace
}  // namespace tindrel
