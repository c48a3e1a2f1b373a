// The main of every test program: GoogleTest's, and a watch on the log for lines that mean a fault of the program
// wherever they come from, also where a test keeps no log of its own.
#include <string_view>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/core/log.h"

namespace tindrel {
namespace {

/// A remote value read under a key that the defaults do not list. A player would get 0, false or nothing for it, with
/// only this line to say so; in a test it fails the test that read it.
void FailOnUnlistedRemoteKey(LogLevel /*level*/, std::string_view line) {
    if (line.find("Fetching Remote Config Data Key ") != line.npos && line.ends_with(" not found!")) {
        ADD_FAILURE() << line;
    }
}

}  // namespace
}  // namespace tindrel

int main(int argc, char** argv) {
    testing::InitGoogleMock(&argc, argv);
    tindrel::Log::Watch(tindrel::FailOnUnlistedRemoteKey);
    return RUN_ALL_TESTS();
}
