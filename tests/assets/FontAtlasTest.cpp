// The font atlas the generator rasterises, and the glyph metrics it writes
// for the game to compile against.

#include "FontAtlas.h"
#include "language/Letters.h"

#include <gtest/gtest.h>

#include <optional>
#include <sstream>
#include <string>
#include <vector>

namespace {

// The atlas is rasterised once and shared by the suite's tests. Each asserts it before use, since
// a failed rasterising leaves the optional empty and glyph would dereference nothing.
class Font : public testing::Test {
protected:
    static void SetUpTestSuite() { atlas = rasteriseFont(MIREHOLT_FONT_FILE, 32, 1024); }
    static void TearDownTestSuite() { atlas.reset(); }

    static const GlyphBox& glyph(char32_t codePoint) { return atlas->glyph(codePoint); }

    // Sums the red channel over the box, its right and bottom edges excluded; a box without width
    // gives 0.
    static float coverageIn(const GlyphBox& box) {
        float sum = 0.0f;
        for (int y = box.y; y < box.y + box.height; ++y)
            for (int x = box.x; x < box.x + box.width; ++x) sum += atlas->picture.at(x, y).r;
        return sum;
    }

    static std::optional<FontAtlas> atlas;
};

std::optional<FontAtlas> Font::atlas;

// Boxes that merely touch do not overlap: one at x 1 of width 10 ends where one at x 11 begins,
// and 11 < 11 is false.
bool overlap(const GlyphBox& a, const GlyphBox& b) {
    return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height && b.y < a.y + a.height;
}

TEST_F(Font, EveryLetterOfTheLanguagesHasItsOwnBoxInsideThePicture) {
    ASSERT_TRUE(atlas);
    std::vector<char32_t> letters;
    for (const Letters::Range& range : Letters::ranges())
        for (char32_t point = range.first; point <= range.last; ++point) letters.push_back(point);
    // Compares order as well as content: the code points must follow the ranges one after another,
    // with nothing extra.
    ASSERT_EQ(atlas->codePoints, letters);
    ASSERT_EQ(atlas->glyphs.size(), letters.size());
    for (std::size_t i = 0; i < atlas->glyphs.size(); ++i) {
        const GlyphBox& box = atlas->glyphs[i];
        // Keeps a free pixel along every edge of the picture: a box may end at 1023 but not at
        // 1024.
        EXPECT_TRUE(box.x >= 1 && box.y >= 1 && box.x + box.width < 1024 && box.y + box.height < 1024) << i;
        for (std::size_t j = 0; j < i; ++j) EXPECT_FALSE(overlap(box, atlas->glyphs[j])) << i << " " << j;
    }
}

TEST_F(Font, GlyphsAreInkedWhereTheirBoxesAreAndSizedLikeTheFont) {
    ASSERT_TRUE(atlas);
    // A space has nothing to draw yet must still move the pen on.
    EXPECT_EQ(glyph(' ').width, 0);
    EXPECT_GT(glyph(' ').advance, 0.0f);
    // ASCII, "×", Polish, French, Russian and a typographic quote.
    for (char32_t point : std::u32string(U"AHWgiy0[~×łśœЖя„")) {
        EXPECT_GT(coverageIn(glyph(point)), 10.0f) << static_cast<unsigned>(point);
    }
    EXPECT_GT(glyph('W').advance, glyph('i').advance);
    // Capitals stand about 0.73 em above the baseline; "g" reaches below it.
    EXPECT_NEAR(glyph('H').bearingY, 23, 1);
    // The top's height above the baseline less the box's height gives the bottom edge, negative
    // when it hangs below.
    EXPECT_LT(glyph('g').bearingY - glyph('g').height, 0);
    EXPECT_GT(atlas->lineHeight, 32.0f);
}

TEST_F(Font, TheMetricsHeaderListsEveryGlyphWithFloatLiterals) {
    ASSERT_TRUE(atlas);
    const std::string header = fontMetricsHeader(*atlas);
    EXPECT_NE(header.find("inline constexpr int atlasSize = 1024;"), std::string::npos);
    // The leading space and the closing "u," keep this from matching inside a longer number.
    EXPECT_NE(header.find(" 1078u,"), std::string::npos) << "Ж among the code points";
    const GlyphBox& h = glyph('H');
    std::ostringstream row;
    row << '{' << h.x << ", " << h.y << ", " << h.width << ", " << h.height << ',';
    EXPECT_NE(header.find(row.str()), std::string::npos) << row.str();
    // C++ takes the f suffix only on a literal with a point or an exponent, so "10f" would not
    // compile in the game.
    EXPECT_EQ(header.find(" 10f"), std::string::npos) << "a whole advance without its decimal point";
}

TEST(FontFailures, AMissingFontOrAnAtlasTooSmallGivesNothing) {
    EXPECT_FALSE(rasteriseFont("/nonexistent/font.ttf", 32, 1024));
    // A side of 256 has a sixteenth of the area of the 1024 atlas, too little for these letters at
    // size 32.
    EXPECT_FALSE(rasteriseFont(MIREHOLT_FONT_FILE, 32, 256));
}

}  // namespace
