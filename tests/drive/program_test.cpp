// The real tindrel-drive, as a shell sees it.

#include "support/program_fixture.h"

namespace tindrel {
namespace {

using testing::HasSubstr;

class ProgramTest : public ProgramFixture {
protected:
    int Drive(std::string_view options, std::string_view script) const {
        return Run(Built("tindrel-drive"), options, script);
    }
};

TEST_F(ProgramTest, DataLastsOnlyInAFolderThatIsNamed) {
    EXPECT_EQ(Drive("--data saves/one", "launch\nset Coin 12"), 0);
    EXPECT_EQ(Read("out"), "");
    EXPECT_EQ(Drive("--data saves/one", "get Coin"), 0);
    EXPECT_EQ(Read("out"), "Coin=12\n");
    // With no folder named, the run starts empty, although an earlier one stored 12.
    EXPECT_EQ(Drive("", "get Coin"), 0);
    EXPECT_EQ(Read("out"), "Coin=\n");
}

TEST_F(ProgramTest, AFailedCommandGoesToStandardErrorWithStatusOne) {
    // The script stops at the failing third line: what was printed before it remains, and b is
    // never asked for.
    EXPECT_EQ(Drive("", "get a\nlaunch\nshot nowhere/a.png\nget b"), 1);
    EXPECT_EQ(Read("out"), "a=\n");
    EXPECT_THAT(Read("err"), HasSubstr("line 3: cannot write nowhere/a.png\n"));
}

TEST_F(ProgramTest, TheSameScriptGivesTheSameRun) {
    const auto run = [this] {
        EXPECT_EQ(Drive("--seed 7", "launch\nwait 20\ntap 270 900\nwait 2\ntexts\nevents\nshot a.png"), 0);
        return Read("out") + Read("err") + Read("a.png");
    };
    // Compared as a plain truth value, so a mismatch does not print the bytes of the images.
    EXPECT_TRUE(run() == run());
}

TEST_F(ProgramTest, BadOptionsAreRefused) {
    for (const char* options : {"--size 540", "--size 0x0", "--size axb", "--fps 0", "--loud"}) {
        EXPECT_GT(Drive(options, "launch"), 0) << options;
    }
}

TEST_F(ProgramTest, ScreenshotsHaveTheScreensSizeInEveryLaunch) {
    ASSERT_EQ(Drive("--size 100x120", "launch\nshot a.png\nlaunch\nshot b.png"), 0) << Read("err");
    using namespace std::string_literals;
    // A PNG header holds width and height as four bytes each, high byte first: 0x64 is 100 and
    // 0x78 is 120. The s suffix keeps the zero bytes, at which a plain C string would end.
    for (const char* name : {"a.png", "b.png"}) EXPECT_THAT(Read(name), HasSubstr("IHDR\0\0\0\x64\0\0\0\x78"s));
}

}  // namespace
}  // namespace tindrel
