#include "hud/GameOverText.h"
#include "hud/TextLayout.h"

#include <gtest/gtest.h>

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

TEST(TextLayout, CentresABlockInTheWindow) {
    const TextLayout layout(720);
    const std::vector<PlacedLine> lines = layout.centredBlock({"GAME OVER", "2 kills"}, {1280, 720});
    ASSERT_EQ(lines.size(), 2u);
    for (const PlacedLine& line : lines)
        EXPECT_NEAR(line.corner.x + layout.panelWidth(line.text) / 2.0f, 640.0f, 1.0f) << line.text;
    EXPECT_NEAR(lines[1].corner.y, 360.0f - layout.panelHeight(), 1.0f);
    EXPECT_GT(lines[0].corner.y, lines[1].corner.y);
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
        const char* time;
        const char* killLine;
    };
    const Case cases[] = {{125.9, 3, "Survived 2:05", "3 kills"}, {0.4, 1, "Survived 0:00", "1 kill"},
                          {3600.0, 0, "Survived 60:00", "0 kills"}};
    for (const Case& c : cases) {
        const std::vector<std::string> lines = GameOverText::screenLines(c.seconds, c.kills);
        ASSERT_EQ(lines.size(), 4u);
        EXPECT_EQ(lines[0], "GAME OVER");
        EXPECT_EQ(lines[1], c.time);
        EXPECT_EQ(lines[2], c.killLine);
        EXPECT_NE(GameOverText::consoleLine(c.seconds, c.kills).find(c.killLine), std::string::npos);
    }
}

}  // namespace
