/*
 * Checks ParseDecimal against a table that pairs a text with the exact double it must give, or
 * with nullopt where the text as a whole must be refused.
 */
#include "engine/core/decimal.h"

#include <gtest/gtest.h>

namespace tindrel {
namespace {

TEST(DecimalTest, OnlyAWholePlainDecimalThatADoubleHoldsIsANumber) {
    // Negative zero compares equal to 0, so "-0.0e5" may keep its sign. 1e400 and 1e-400 are well
    // formed but lie above and below a double's range, so both are refused.
    const std::pair<const char*, std::optional<double>> cases[] = {
        {"7.5", 7.5},
        {"-12", -12},
        {"1.", 1},
        {".25", 0.25},
        {"2.5e-3", 0.0025},
        {"1E+20", 1e20},
        {"0", 0},
        {"-0.0e5", 0},
        {"0.1", 0.1},
        {"1e308", 1e308},
        {"", std::nullopt},
        {"-", std::nullopt},
        {".", std::nullopt},
        {"+1", std::nullopt},
        {" 1", std::nullopt},
        {"1 ", std::nullopt},
        {"1e", std::nullopt},
        {"1e+", std::nullopt},
        {"1.2.3", std::nullopt},
        {"0x10", std::nullopt},
        {"1,5", std::nullopt},
        {"inf", std::nullopt},
        {"nan", std::nullopt},
        {"1e400", std::nullopt},
        {"-1e400", std::nullopt},
        {"1e-400", std::nullopt},
    };
    for (const auto& [text, number] : cases) EXPECT_EQ(ParseDecimal(text), number) << '"' << text << '"';
}

}  // namespace
}  // namespace tindrel
