// The real tindrel, as a shell sees it.

#include <fstream>

#include "engine/core/store.h"
#include "support/program_fixture.h"

namespace tindrel {
namespace {

using testing::HasSubstr;
using testing::MatchesRegex;

class MainTest : public ProgramFixture {
protected:
    void ExpectRefusal(std::string_view options, const std::string& opening) const {
        EXPECT_EQ(Run(program, options), EXIT_FAILURE);
        EXPECT_THAT(Read("err"), MatchesRegex(opening + "[^\n]*\n"));
    }

    std::filesystem::path program = Built("tindrel");
};

TEST_F(MainTest, HelpAndVersionNeedNoDisplay) {
    EXPECT_EQ(Run(program, "--help"), EXIT_SUCCESS);
    EXPECT_THAT(Read("out"), HasSubstr("--size WxH"));
    EXPECT_EQ(Run(program, "--version"), EXIT_SUCCESS);
    EXPECT_THAT(Read("out"), MatchesRegex("Tindrel [0-9.]+\n"));
}

TEST_F(MainTest, ABadSizeIsNamed) {
    for (const char* options : {"--size 540", "--size 0x0", "--size axb", "--size 99999x500"}) {
        EXPECT_GT(Run(program, options), 0);
        EXPECT_THAT(Read("err"), HasSubstr("--size")) << options;
    }
}

TEST_F(MainTest, WhatKeepsTheGameFromStartingIsToldInOneLine) {
    ExpectRefusal("", "There is no display");

    const Store firstCopy(folder.Path() / "saves" / "player.db");
    ExpectRefusal("--data saves", "Tindrel is already running");
    ExpectRefusal("--data saves/player.db", "The game cannot be saved in saves/player.db");
    // A name that holds a line feed and a mark that turns the text round is read as it is, in the same one line.
    const std::string odd = "odd\n\u202Ename";
    std::ofstream(folder.Path() / odd) << "not a folder";
    ExpectRefusal("--data '" + odd + "'", "The game cannot be saved in odd");
    EXPECT_THAT(Read("err"), HasSubstr(R"(odd\n\u202Ename)"));

    program = folder.Path() / "bin" / "tindrel";
    create_directory(program.parent_path());
    copy_file(Built("tindrel"), program);
    ExpectRefusal("", "The game's assets are missing");
    // A folder that cannot even be looked at says the same, not the library's own words.
    create_directory(folder.Path() / "share");
    create_directory_symlink("tindrel", folder.Path() / "share" / "tindrel");
    ExpectRefusal("", "The game's assets are missing");
}

TEST_F(MainTest, TheDataFolderIsThePlayersAloneWhereverItIs) {
    const auto mode = [](const std::filesystem::path& folder) {
        return status(folder).permissions() & std::filesystem::perms::all;
    };
    // Each is made before the game finds that there is no display.
    EXPECT_EQ(Run(program, ""), EXIT_FAILURE);
    EXPECT_EQ(mode(folder.Path() / ".local" / "share" / "tindrel"), std::filesystem::perms::owner_all);
    EXPECT_EQ(Run(program, "--data new/saves"), EXIT_FAILURE);
    EXPECT_EQ(mode(folder.Path() / "new"), std::filesystem::perms::owner_all);
    EXPECT_EQ(mode(folder.Path() / "new" / "saves"), std::filesystem::perms::owner_all);
    EXPECT_TRUE(exists(folder.Path() / "new" / "saves" / "player.db"));

    // A folder that is there already is the player's to set.
    create_directory(folder.Path() / "shared");
    permissions(folder.Path() / "shared", std::filesystem::perms::owner_all | std::filesystem::perms::group_all);
    EXPECT_EQ(Run(program, "--data shared"), EXIT_FAILURE);
    EXPECT_EQ(mode(folder.Path() / "shared"), std::filesystem::perms::owner_all | std::filesystem::perms::group_all);
}

}  // namespace
}  // namespace tindrel
