// The command lines that the game and its tools refuse, and the numbers they read, as a shell sees them.

#include <fmt/format.h>

#include "support/program_fixture.h"

namespace tindrel {
namespace {

struct BadCommandLine {
    const char* program;
    const char* options;
    const char* told;  ///< The first line on standard error.
};

// Several of these would pass a laxer reader: one that stops at the first odd character takes 1e3
// as 1 and 0x4 as 0, and one that lets a negative wrap round in 64 bits takes
// -18446744073709551615 as 1.
const BadCommandLine BAD_COMMAND_LINES[] = {
    {"tindrel", "--data ''", "--data: An empty path names no folder"},
    {"tindrel", "--size axb", "--size: Value a is not a whole number"},
    {"tindrel", "--size 540x1.5", "--size: Value 1.5 is not a whole number"},
    {"tindrel-drive", "--data ''", "--data: An empty path names no folder"},
    {"tindrel-drive", "--seed -1", "--seed: Value -1 not in range 0 to 18446744073709551615"},
    {"tindrel-drive", "--seed 99999999999999999999",
     "--seed: Value 99999999999999999999 not in range 0 to 18446744073709551615"},
    {"tindrel-drive", "--seed ''", "--seed: Value  is not a whole number"},
    {"tindrel-drive", "--fps abc", "--fps: Value abc is not a whole number"},
    {"tindrel-levels", "report 1 abc", "LAST: Value abc is not a whole number"},
    {"tindrel-levels", "-j 0x4 report 1 1", "--jobs: Value 0x4 is not a whole number"},
    // Into a folder of the test's own, should the seed be taken.
    {"tindrel-levels", "--assets . generate --seed -18446744073709551615 1 1",
     "--seed: Value -18446744073709551615 not in range 0 to 4294967295"},
    {"tindrel-levels", "verify --fps 1e3", "--fps: Value 1e3 is not a whole number"},
};

class CommandLineTest : public ProgramFixture {};

TEST_F(CommandLineTest, ABadValueIsRefusedAndNamed) {
    for (const BadCommandLine& line : BAD_COMMAND_LINES) {
        const std::string command = fmt::format("{} {}", line.program, line.options);
        EXPECT_GT(Run(Built(line.program), line.options), 0) << command;
        // Only the first line is compared, so what follows it may change freely.
        EXPECT_EQ(Read("err").substr(0, Read("err").find('\n')), line.told) << command;
    }
}

TEST_F(CommandLineTest, TheLargestSeedIsTakenAndNumbersAreReadInDecimal) {
    // The seed is 2^64 - 1, the top of the range that the refusals above give. An octal reading of
    // the size would give 64 by 80 in place of 100 by 120.
    ASSERT_EQ(Run(Built("tindrel-drive"), "--seed 18446744073709551615 --size 0100x0120", "launch\nshot a.png"), 0)
        << Read("err");
    using namespace std::string_literals;
    // In a PNG the header chunk's name is followed by width and height, four bytes each with the
    // highest first: 0x64 is 100 and 0x78 is 120. The `s` suffix keeps the zero bytes, at which a
    // plain literal would end.
    EXPECT_THAT(Read("a.png"), testing::HasSubstr("IHDR\0\0\0\x64\0\0\0\x78"s));

    ASSERT_EQ(Run(Built("tindrel-levels"), "report 010 010"), 0) << Read("err");
    EXPECT_THAT(Read("out"), testing::HasSubstr("\n10,")) << "the tenth level, not the eighth";
}

}  // namespace
}  // namespace tindrel
