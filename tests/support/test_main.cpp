// The main of every test program: GoogleTest's, with the log watched wherever it is written, also where a test keeps
// no log of its own.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "support/log_watch.h"

int main(int argc, char** argv) {
    testing::InitGoogleMock(&argc, argv);
    tindrel::Log::Watch(tindrel::WatchLogLine);
    return RUN_ALL_TESTS();
}
