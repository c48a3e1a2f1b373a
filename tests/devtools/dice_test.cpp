/*
 * Checks that a pick comes from the given values and that an empty list throws.
 */
#include "levels/dice.h"

#include <stdexcept>
#include <vector>

#include <gtest/gtest.h>

namespace tindrel {
namespace {

TEST(DiceTest, PicksOnlyFromWhatThereIs) {
    Dice dice(7);
    EXPECT_EQ(dice.Pick(std::vector{4}), 4);
    EXPECT_THROW(dice.Pick(std::vector<int>{}), std::out_of_range);
}

}  // namespace
}  // namespace tindrel
