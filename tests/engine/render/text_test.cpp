/*
 * Checks the layout of text without drawing it, from the glyphs, pen positions and block size that
 * LayOutText returns. The tests cover line breaking, alignment, the order of scripts written from
 * the right, and bytes that are not valid UTF-8.
 */
#include "engine/render/text.h"

#include <set>

#include "support/engine_fixture.h"

namespace tindrel {
namespace {

using TextTest = EngineFixture;

// Glyphs of one line share a pen height, so the number of distinct heights is the number of lines,
// and empty text has none.
std::size_t LineCount(const TextLayout& layout) {
    std::set<float> baselines;
    for (const auto& glyph : layout.glyphs) baselines.insert(glyph.pen.y);
    return baselines.size();
}

TEST_F(TextTest, BreaksAtLineFeedsAndBetweenWordsThatDoNotFit) {
    const float twoWords = LayOutText("tap tap", Align::LEFT).size.x;
    const struct {
        const char* text;
        float wrapWidth;
        std::size_t lines;
    } cases[] = {{"tap tap tap", 0, 1},    {"tap\ntap", 0, 2},       {"tap tap tap", twoWords, 2},
                 {"tap tap tap", 0.1f, 3}, {"unbreakable", 0.1f, 1}, {"", 1, 0}};
    // A wrap width of 0 means no wrapping. A line exactly as wide as the limit still fits, and a
    // word wider than the limit stays whole.
    for (const auto& [text, wrapWidth, lines] : cases) {
        EXPECT_EQ(LineCount(LayOutText(text, Align::LEFT, wrapWidth)), lines) << text << " in " << wrapWidth;
    }
}

TEST_F(TextTest, AlignsShortLinesWithinTheBlock) {
    const auto start = [](Align align) { return LayOutText("o\nwider", align).glyphs.front().pen.x; };
    const float block = LayOutText("wider", Align::LEFT).size.x;
    const float letter = LayOutText("o", Align::LEFT).size.x;

    // The block is centred on 0. With a block 3 wide and a letter 1 wide, the letter starts at
    // -1.5, -0.5 or 0.5.
    EXPECT_FLOAT_EQ(start(Align::LEFT), -block / 2);
    EXPECT_FLOAT_EQ(start(Align::CENTER), -letter / 2);
    EXPECT_FLOAT_EQ(start(Align::RIGHT), block / 2 - letter);
}

TEST_F(TextTest, LettersOfAScriptWrittenFromTheRightReadFromTheRightWithinALine) {
    const struct {
        const char* text;
        std::u32string drawn;  ///< From the left, without the spaces.
    } cases[] = {{"ab", U"ab"},           {"/שמירות/", U"/תורימש/"}, {"ab אבג דה cd", U"abהדגבאcd"},
                 {"אב 12 גד", U"דג12בא"}, {"אב 12/cd", U"12בא/cd"},  {"سلام", U"مالس"},
                 {"אב\nגד", U"באדג"}};
    for (const auto& [text, drawn] : cases) {
        std::u32string codes;
        // Glyphs come in drawn order from the left, so Hebrew letters appear reversed while the
        // digits of 12 keep their order. Each line is turned on its own, with the first line's
        // glyphs first.
        for (const TextLayout::Glyph& glyph : LayOutText(text, Align::LEFT).glyphs) codes += glyph.code;
        EXPECT_EQ(codes, drawn) << text;
    }
}

TEST_F(TextTest, ReadsUtf8AndMarksBytesThatAreNot) {
    // The first character takes two bytes and becomes one glyph. The byte 0xFF never occurs in
    // UTF-8 and gets a question mark of its own.
    const TextLayout layout = LayOutText("é\xFF", Align::LEFT);

    ASSERT_EQ(layout.glyphs.size(), 2u);
    EXPECT_EQ(layout.glyphs[0].code, U'é');
    EXPECT_EQ(layout.glyphs[1].code, U'?');
}

}  // namespace
}  // namespace tindrel
