#include "hud/CentredPanel.h"
#include "hud/TextLayout.h"
#include "round/GameOverText.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

TEST(TextLayout, LinesAtLeastSixteenPixelsHighAt720ScaledWithTheWindow) {
    const TextLayout small(720);
    const TextLayout large(1440);
    EXPECT_GE(small.panelHeight(), 16.0f);
    EXPECT_NEAR(large.panelHeight(), 2.0f * small.panelHeight(), 1.0f);
    EXPECT_NEAR(large.panelWidth("Survived 1:05"), 2.0f * small.panelWidth("Survived 1:05"), 2.0f);
    EXPECT_GT(small.panelWidth("WWW"), small.panelWidth("iii"));
}

TEST(TextLayout, StacksUpwardsWithTheLastLineAtTheBottom) {
    const TextLayout layout(720);
    const std::vector<PlacedLine> lines = layout.stackUpwards({{"old", 0.5f}, {"new", 1.0f}}, {10, 40});
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[1].text, "new");
    EXPECT_EQ(lines[1].corner, glm::vec2(10, 40));
    EXPECT_EQ(lines[0].corner, glm::vec2(10, 40 + layout.panelHeight()));
    EXPECT_EQ(lines[0].alpha, 0.5f);
}

// The panel sits in the middle of the window at both sizes the game is read
// at, holds every glyph, and its title is drawn larger than its lines.
TEST(CentredPanel, HoldsLargeTitleAndLinesInTheMiddle) {
    for (const glm::ivec2& window : {glm::ivec2(1280, 720), glm::ivec2(640, 360)}) {
        const std::vector<OverlayVertex> vertices =
            CentredPanel::shape("GAME OVER", {"Survived 1:23, 4 kills", "Escape: quit"}, window, true);
        ASSERT_GE(vertices.size(), 12u);
        // The first rectangle dims the whole window, the second is the panel.
        EXPECT_EQ(vertices[0].position, glm::vec2(0.0f));
        EXPECT_EQ(vertices[2].position, glm::vec2(window));
        const glm::vec2 low = vertices[6].position;
        const glm::vec2 high = vertices[8].position;
        EXPECT_NEAR((low.x + high.x) / 2.0f, window.x / 2.0f, 1.0f);
        EXPECT_NEAR((low.y + high.y) / 2.0f, window.y / 2.0f, 1.0f);
        float titleGlyph = 0.0f;
        float tallestLineGlyph = 0.0f;
        for (std::size_t i = 12; i < vertices.size(); i += 6) {
            for (std::size_t corner = i; corner < i + 6; ++corner) {
                EXPECT_GE(vertices[corner].position.x, low.x);
                EXPECT_LE(vertices[corner].position.y, high.y);
                EXPECT_GE(vertices[corner].position.y, low.y);
            }
            const float glyphHeight = vertices[i + 2].position.y - vertices[i].position.y;
            // "G", the title's first glyph, against the tallest glyph of the
            // lines, which follow the title's eight.
            if (i == 12) titleGlyph = glyphHeight;
            if (i >= 12 + 8 * 6) tallestLineGlyph = std::max(tallestLineGlyph, glyphHeight);
        }
        EXPECT_GT(titleGlyph, 1.5f * tallestLineGlyph);
    }
    // Without the dimming the panel comes first.
    const std::vector<OverlayVertex> paused = CentredPanel::shape("paused", {}, {1280, 720}, false);
    EXPECT_NEAR((paused[0].position.x + paused[2].position.x) / 2.0f, 640.0f, 1.0f);
}

// The fullest game-over panel at the largest text in the smallest window
// stays inside it, larger than at the usual size; a size that fits is taken
// whole.
TEST(CentredPanel, LargeTextShrinksOnlyWhereThePanelWouldOverflow) {
    Records records;
    const RoundSummary god{{3599.0, 120, true, Difficulty::gentle}, records, {false, false, false}, {}};
    const std::vector<std::string> lines = GameOverText::screenLines(god);
    const auto extent = [&](glm::ivec2 window, float scale) {
        glm::vec2 low(1e9f), high(-1e9f);
        const std::vector<OverlayVertex> vertices =
            CentredPanel::shape(GameOverText::title, lines, window, false, scale);
        for (const OverlayVertex& vertex : vertices) {
            low = glm::min(low, vertex.position);
            high = glm::max(high, vertex.position);
        }
        return high - low;
    };
    const glm::ivec2 small(640, 360);
    const glm::vec2 largest = extent(small, 2.0f);
    EXPECT_LE(largest.x, 640.0f);
    EXPECT_LE(largest.y, 360.0f);
    EXPECT_GT(largest.y, 1.2f * extent(small, 1.0f).y);
    EXPECT_NEAR(extent(small, 1.5f).y, 1.5f * extent(small, 1.0f).y, 8.0f) << "rounded to whole pixels a line";
}

TEST(TextLayout, EachVisibleGlyphIsAQuadOnTheLinesPanelAndUnknownCharactersStillShow) {
    const TextLayout layout(720);
    std::vector<OverlayVertex> vertices;
    layout.append(vertices, {"a b\x7f", {100, 200}, 1.0f});
    // The panel, "a", "b" and the stand-in for the unknown character; no quad for the space.
    ASSERT_EQ(vertices.size(), 4u * 6u);
    const glm::vec2 high(100 + layout.panelWidth("a b\x7f"), 200 + layout.panelHeight());
    for (const OverlayVertex& vertex : vertices) {
        EXPECT_GE(vertex.position.x, 100.0f);
        EXPECT_LE(vertex.position.x, high.x);
        EXPECT_GE(vertex.position.y, 200.0f);
        EXPECT_LE(vertex.position.y, high.y);
        EXPECT_TRUE(vertex.uv.x >= 0.0f && vertex.uv.x <= 1.0f && vertex.uv.y >= 0.0f && vertex.uv.y <= 1.0f);
    }
    EXPECT_EQ(vertices.front().textured, 0.0f);
    EXPECT_EQ(vertices.back().textured, 1.0f);
}

TEST(GameOverText, SaysTheTimeSurvivedAndTheKills) {
    struct Case {
        double seconds;
        int kills;
        const char* roundLine;
        const char* consoleLine;
    };
    const Case cases[] = {{125.9, 3, "Survived 2:05, 3 kills", "Game over: survived 2:05, 3 kills"},
                          {0.4, 1, "Survived 0:00, 1 kill", "Game over: survived 0:00, 1 kill"},
                          {3600.0, 0, "Survived 60:00, 0 kills", "Game over: survived 60:00, 0 kills"}};
    for (const Case& c : cases) {
        const RoundSummary summary{{c.seconds, c.kills, false}, {}, {}, {}};
        EXPECT_EQ(GameOverText::screenLines(summary).front(), c.roundLine);
        EXPECT_EQ(GameOverText::consoleLine(c.seconds, c.kills), c.consoleLine);
    }
}

// The records beside the round: marked where it beat them, and a round in
// god mode says why it set none.
TEST(GameOverText, ShowsTheRecordsAndWhatTheRoundDidToThem) {
    Records records;
    records.at(Difficulty::hard).bestSeconds = 200.0;
    records.at(Difficulty::hard).mostKills = 7;
    records.at(Difficulty::normal).bestSeconds = 999.0;
    const RoundSummary beaten{{200.0, 2, false, Difficulty::hard}, records, {true, false, true}, {}};
    const std::vector<std::string> lines = GameOverText::screenLines(beaten);
    ASSERT_GE(lines.size(), 5u);
    EXPECT_EQ(lines[1], "Difficulty hard");
    EXPECT_EQ(lines[2], "Best time 3:20 - new best!");
    EXPECT_EQ(lines[3], "Most kills 7");
    EXPECT_EQ(std::count(lines.begin(), lines.end(), "God mode was on: no record this round"), 0);

    const RoundSummary god{{300.0, 9, true, Difficulty::hard}, records, {false, false, false}, {}};
    const std::vector<std::string> godLines = GameOverText::screenLines(god);
    EXPECT_EQ(godLines[2], "Best time 3:20");
    EXPECT_EQ(std::count(godLines.begin(), godLines.end(), "God mode was on: no record this round"), 1);
    EXPECT_NE(godLines.back().find("quit"), std::string::npos);
}

// A seeded valley is named on the panel and in the console's line, so it can
// be played again; the classic one is not named at all.
TEST(GameOverText, NamesASeededValleyOnly) {
    const auto valleyLines = [](std::optional<std::uint32_t> seed) {
        const std::vector<std::string> lines = GameOverText::screenLines({{61.0, 2, false}, {}, {}, seed});
        return std::count(lines.begin(), lines.end(), "valley 48213");
    };
    EXPECT_EQ(valleyLines(48213u), 1);
    EXPECT_EQ(valleyLines(std::nullopt), 0);
    EXPECT_EQ(GameOverText::consoleLine(61.0, 2, 48213u), "Game over: survived 1:01, 2 kills, valley 48213");
    EXPECT_EQ(GameOverText::consoleLine(61.0, 2, std::nullopt), "Game over: survived 1:01, 2 kills");
}

}  // namespace
