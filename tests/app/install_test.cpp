// The scripts that install what the game needs, as a player's shell runs them.

#include <cstdlib>

#include <fmt/format.h>
#include <sys/wait.h>
#include <unistd.h>

#include "support/program_fixture.h"

namespace tindrel {
namespace {

using testing::HasSubstr;

class InstallTest : public ProgramFixture {
protected:
    /// Runs the script with a list of its own, as a player who is not root on a system with only the tools named.
    int Install(std::string_view package, std::initializer_list<std::string_view> tools) const {
        const std::filesystem::path scripts = folder.Path() / "scripts";
        create_directories(scripts / "packages");
        copy_file(std::filesystem::path(TINDREL_TEST_DIR) / ".." / "scripts" / "setup.sh", scripts / "setup.sh");
        folder.Write("scripts/packages/game.txt", fmt::format("# What the game needs\n{}\n", package));
        create_directory(folder.Path() / "bin");
        for (std::string_view tool : tools) {
            const std::string found = fmt::format("/usr/bin/{}", tool);
            create_symlink(std::filesystem::exists(found) ? found : fmt::format("/bin/{}", tool),
                           folder.Path() / "bin" / tool);
        }
        // A root that runs the tests plays a player who is not.
        permissions(folder.Path(), std::filesystem::perms::others_read | std::filesystem::perms::others_exec,
                    std::filesystem::perm_options::add);
        const std::string player = geteuid() == 0 ? "setpriv --reuid=65534 --regid=65534 --clear-groups" : "";
        const std::string command =
            fmt::format("cd '{0}' && {1} env -i PATH='{0}/bin' /bin/bash scripts/setup.sh game > out 2> err",
                        folder.Path().string(), player);
        const int status = std::system(command.c_str());
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }
};

TEST_F(InstallTest, APlayerWithoutRootOrSudoIsToldHowToInstallByHand) {
    if (!std::filesystem::exists("/usr/bin/apt-get")) GTEST_SKIP() << "Not a Debian system";
    constexpr std::string_view MISSING = "tindrel-no-such-package";
    EXPECT_EQ(Install(MISSING, {"dirname", "grep", "dpkg-query", "apt-get", "cat"}), EXIT_FAILURE);
    const std::string told = Read("err");
    // The reason comes first, and the command works on a machine whose package lists are still empty.
    EXPECT_THAT(told.substr(0, told.find('\n')),
                testing::AllOf(HasSubstr("takes root, or sudo"), testing::Not(HasSubstr(MISSING))));
    EXPECT_THAT(
        told, HasSubstr(fmt::format("\n    apt-get update && apt-get install --no-install-recommends {}\n", MISSING)));
}

TEST_F(InstallTest, PlayAnswersHelpAndVersionAtOnceInTheGamesOwnWords) {
    // A fresh clone, from which nothing has been built, nor could be.
    const std::filesystem::path clone = folder.Path() / "clone";
    create_directory(clone);
    for (const char* file : {"play.sh", "CMakeLists.txt"}) {
        copy_file(std::filesystem::path(TINDREL_TEST_DIR) / ".." / file, clone / file);
    }
    for (const char* asked : {"--help", "--version"}) {
        SCOPED_TRACE(asked);
        ASSERT_EQ(Run(Built("tindrel"), asked), EXIT_SUCCESS);
        const std::string game = Read("out");
        EXPECT_EQ(Run(clone / "play.sh", asked), EXIT_SUCCESS) << Read("err");
        EXPECT_EQ(Read("out"), game);
        EXPECT_EQ(Read("err"), "");
        EXPECT_FALSE(std::filesystem::exists(clone / "build"));
    }
}

}  // namespace
}  // namespace tindrel
