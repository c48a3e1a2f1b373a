#include "engine/render/font.h"

#include "support/engine_fixture.h"

namespace tindrel {
namespace {

using FontTest = EngineFixture;

/// Where a glyph's ink lies, in pixels from the pen, y up.
struct Ink {
    int left;
    int right;
    int top;
    int bottom;
};

Ink InkOf(const Font::Glyph& glyph) {
    return {glyph.corner.x, glyph.corner.x + glyph.coverage.size.x, glyph.corner.y,
            glyph.corner.y - glyph.coverage.size.y};
}

TEST_F(FontTest, ALetterTheGameLacksIsDrawnFromTheMachinesTypefaceAtTheSameSizeAndBaseline) {
    Font& font = Font::Get();
    const Ink capital = InkOf(font.Draw(U'H'));
    // Capitals without overshoot, of Cyrillic, Greek and Hebrew, and wide letters of Japanese and an emoji.
    const struct {
        char32_t code;
        float height;  ///< Of its ink, in those of a capital.
    } letters[] = {{U'Н', 1}, {U'Π', 1}, {U'ה', 0.7f}, {U'セ', 1}, {U'日', 1}, {U'🎮', 1}};

    for (const auto [code, height] : letters) {
        SCOPED_TRACE(static_cast<std::uint32_t>(code));
        EXPECT_TRUE(font.HasGlyph(code));
        const Ink ink = InkOf(font.Draw(code));
        EXPECT_NEAR(ink.bottom, 0, Font::GLYPH_EM * 0.1f) << "on the baseline";
        EXPECT_NEAR(ink.top - ink.bottom, height * (capital.top - capital.bottom), Font::GLYPH_EM * 0.25f);
        // What the layout gives it is what it is drawn in.
        const float advance = font.Advance(code, 0) * Font::GLYPH_EM;
        EXPECT_GT(ink.left, -Font::GLYPH_EM * 0.05f);
        EXPECT_LT(ink.right, advance + Font::GLYPH_EM * 0.05f);
        EXPECT_GT(ink.right - ink.left, advance * 0.5f);
    }
}

TEST_F(FontTest, ACharacterThatNoTypefaceHasIsTheReplacement) {
    Font& font = Font::Get();
    const Font::Glyph replacement = font.Draw(U'\uE000');

    EXPECT_FALSE(font.HasGlyph(U'\uE000')) << "a private use";
    EXPECT_FALSE(replacement.coverage.pixels.empty());
    EXPECT_EQ(font.Draw(U'\U0010FFFD').coverage.pixels, replacement.coverage.pixels);
}

}  // namespace
}  // namespace tindrel
