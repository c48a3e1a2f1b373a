#include "support/log_watch.h"

#include <gtest/gtest.h>

namespace tindrel {

void WatchLogLine(LogLevel /*level*/, std::string_view line) {
    // A remote value read under a key that the defaults do not list. A player would get 0, false or nothing for it,
    // with only this line to say so.
    if (line.find("Fetching Remote Config Data Key ") != line.npos && line.ends_with(" not found!")) {
        ADD_FAILURE() << line;
    }
}

}  // namespace tindrel
