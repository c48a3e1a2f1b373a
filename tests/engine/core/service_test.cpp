#include "engine/core/service.h"

#include <gtest/gtest.h>

namespace tindrel {
namespace {

class Lone final : public Service<Lone> {};

// Whatever the build, reaching a service that is not there ends the process with the reason, never reads garbage.
TEST(ServiceDeathTest, AMissingOrSecondServiceEndsTheProcessWithItsReason) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_DEATH(Lone::Get(), "no game is running on this thread");
    EXPECT_DEATH(
        {
            const Lone first;
            const Lone second;
        },
        "a game is already running on this thread");

    const Lone only;
    EXPECT_EQ(&Lone::Get(), &only);
}

}  // namespace
}  // namespace tindrel
