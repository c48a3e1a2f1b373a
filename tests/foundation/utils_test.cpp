/*
 * Checks the free-standing helpers of Utils by tables of inputs and exact results: level
 * numbering, number and name formatting, unit conversion, JSON, shuffling and curve points. The
 * tables favour the edges where a rule changes, such as the end of a cycle, a rounding half or an
 * invalid byte. The JSON tests also read the log, since a failed conversion answers with an empty
 * result and a warning.
 */
#include "foundation/utils.h"

#include <set>

#include "foundation/device_utils.h"
#include "foundation/foundation_fixture.h"
#include "foundation/json_utils.h"
#include "foundation/text_utils.h"

namespace tindrel {

struct SampleOffer {
    int price = 0;
    std::string title;
};
// Has to stand in the namespace of the type, where the JSON library finds the conversions by
// argument-dependent lookup. The default variant lets a missing member keep its initial value
// instead of throwing.
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(SampleOffer, price, title)

namespace {

using UtilsTest = FoundationFixture;

template <class From>
using Cases = std::vector<std::pair<From, std::string>>;

TEST_F(UtilsTest, LevelsPastTheLastCycleWithoutTheFirstThirtyFive) {
    // Beyond 600 the maps repeat 36 to 600, a cycle of 565. Level 1164 is 563 steps after 601,
    // giving 36 + 563 = 599, and 1166 is 565 steps after it, giving 36 again.
    for (const auto& [level, map] : Cases<int>{
             {1, "01"}, {9, "09"}, {10, "10"}, {600, "600"}, {601, "36"}, {1164, "599"}, {1165, "600"}, {1166, "36"}}) {
        EXPECT_EQ(Utils::GetMapId(level), map) << level;
    }
    EXPECT_EQ(Utils::GetLevelId(601), "36");
    // GetMapId gives "36" for this same level, so the two are not interchangeable.
    EXPECT_EQ(Utils::GetLevelId(1166), "01");
}

TEST_F(UtilsTest, NumbersAreShortenedWithHalvesRoundedAwayFromZero) {
    // Thousands keep one decimal, millions two and billions three, without trailing zeros. The
    // unit is chosen before rounding, so 999,950 gives 1000K and not 1M. INT64_MIN has no positive
    // counterpart in 64 bits, so it can't simply be negated.
    const Cases<std::int64_t> cases{
        {999, "999"},
        {-999, "-999"},
        {1000, "1K"},
        {1049, "1K"},
        {1050, "1.1K"},
        {-1550, "-1.6K"},
        {100'000, "100K"},
        {999'950, "1000K"},
        {1'050'000, "1.05M"},
        {12'345'678, "12.35M"},
        {1'234'567'890, "1.235B"},
        {INT64_MIN, "-9223372036.855B"},
    };
    for (const auto& [number, text] : cases) EXPECT_EQ(Utils::FormatNumber(number), text);
}

TEST_F(UtilsTest, NamesAreMadeFitForReports) {
    for (const auto& [name, snake] :
         Cases<std::string>{{"", ""}, {"NoSpaceView", "no_space_view"}, {"ABC", "a_b_c"}, {"groß2Éa", "groß2_éa"}}) {
        EXPECT_EQ(Utils::ToSnakeCase(name), snake);
    }
    for (const auto& [raw, clean] :
         Cases<std::string>{{" Crème  brûlée!", "Creme_brulee"}, {"_Việt__đ\xff-7_", "Viet_7"}, {"?!", ""}}) {
        EXPECT_EQ(Utils::SanitizeItemName(raw), clean);
    }
    EXPECT_EQ(Utils::GetPopupName<SampleOffer>(), "sample_offer");
    EXPECT_EQ(Utils::FormatSimple(""), "null");
    EXPECT_EQ(Utils::FormatSimple("a b c"), "a_b_c");
    EXPECT_EQ(Utils::FormatPath("popups/win"), "Popups/win");
}

TEST_F(UtilsTest, ALevelIsInRangeWhenListedOrBetweenTheEnds) {
    const std::vector<int> listed{12, 40};
    EXPECT_TRUE(Utils::CheckInRange(40, listed, 100, 200));
    EXPECT_TRUE(Utils::CheckInRange(100, listed, 100, 200));
    EXPECT_TRUE(Utils::CheckInRange(200, {}, 100, 200));
    EXPECT_FALSE(Utils::CheckInRange(99, listed, 100, 200));
}

TEST_F(UtilsTest, HalvesOfPixelsAndMinutesRoundToEven) {
    // 320 dots per inch make 2 pixels to a dp. So 5 pixels are 2.5 dp, rounded to 2, and 1.75 dp
    // are 3.5 pixels, rounded to 4; 0.375 hours are 22.5 minutes, rounded to 22.
    Display::Get().facts.dotsPerInch = 320;
    EXPECT_EQ(Utils::ConvertPixelsToDp(5), 2);
    EXPECT_EQ(Utils::ConvertDpToPixel(1.75f), 4);
    EXPECT_EQ(Utils::HHToMM(0.375f), "22");
}

TEST_F(UtilsTest, JsonSkipsUnknownMembersAndComesBackAsWritten) {
    const auto offer = Utils::FromJson<SampleOffer>(R"({"price": 900, "colour": "red"})");
    ASSERT_TRUE(offer);
    EXPECT_EQ(Utils::ToJson(&*offer), R"({"price":900,"title":""})");
}

TEST_F(UtilsTest, BadJsonIsOneWarningAndNoRecord) {
    const Cases<std::string> cases{
        {"", "input string is null or empty"},
        {"null", "failed to parse JSON (result is null)"},
        {"{", "exception while parsing JSON\n"},
        {R"({"price": "free"})", "exception while parsing JSON\n"},
    };
    for (const auto& [text, warning] : cases) {
        EXPECT_FALSE(Utils::FromJson<SampleOffer>(text));
        // Emptying the log on each pass makes the match cover exactly one new warning.
        EXPECT_THAT(std::exchange(log, {}),
                    testing::ElementsAre(testing::StartsWith("FromJson<SampleOffer>: " + warning)));
    }

    const SampleOffer broken{.title = "\xff"};
    EXPECT_EQ(Utils::ToJson(&broken), "");
    EXPECT_EQ(Logged("ToJson<SampleOffer>: exception while converting to JSON"), 1);
}

TEST_F(UtilsTest, AShuffleCanGiveEveryOrder) {
    std::set<std::vector<int>> orders;
    // With fair shuffles, the chance that 100 rounds miss one of the six orders is about 6 *
    // (5/6)^100, less than one in ten million.
    for (int round = 0; round < 100; ++round) {
        std::vector<int> items{1, 2, 3};
        Utils::Shuffle(items);
        orders.insert(items);
    }
    EXPECT_EQ(orders.size(), 6u);
}

TEST_F(UtilsTest, ASmoothedCornerCutsInsideAndEndsOnTheLastPoint) {
    const std::vector<Vec3> points = Utils::SmoothCorner({Vec3(0, 0, 0), Vec3(4, 0, 0), Vec3(4, 4, 0)});
    ASSERT_EQ(points.size(), 20u);
    // The middle of a quadratic curve with these control points: x = 0.25 * 0 + 0.5 * 4 + 0.25 * 4
    // = 3 and y = 0.25 * 4 = 1.
    EXPECT_EQ(points[9], Vec3(3, 1, 0));
    EXPECT_EQ(points.back(), Vec3(4, 4, 0));
}

}  // namespace
}  // namespace tindrel
