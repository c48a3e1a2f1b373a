#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/core/temporary_folder.h"

namespace tindrel {

/// Runs the real programs as a shell would, with no display, in a temporary folder that is also the user's home.
class ProgramFixture : public testing::Test {
protected:
    /// Where the build has put that program.
    static std::filesystem::path Built(std::string_view name);

    /// The words that start a built program: the program alone, but for a build run under emulation.
    static std::vector<std::string> Launcher(const std::filesystem::path& program);

    /// Returns the exit status. What the program prints goes to the files "out" and "err".
    int Run(const std::filesystem::path& program, std::string_view options, std::string_view input = {}) const;

    /// A file of the folder; empty when there is none.
    std::string Read(std::string_view name) const;

    TemporaryFolder folder;
};

}  // namespace tindrel
