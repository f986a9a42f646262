#include "GlContext.h"

#include "gl/ShaderProgram.h"
#include "hud/Crosshair.h"
#include "hud/HealthBar.h"

#include <algorithm>
#include <array>
#include <string>
#include <vector>

namespace {

constexpr int screenWidth = 1280;
constexpr int screenHeight = 720;
// A pixel row through the middle of the green bar (0.01 to 0.026 of the height).
constexpr int barRow = 13;

struct Rgb {
    int r, g, b;
    int brightness() const { return (r + g + b) / 3; }
};

class Hud : public GlTest {
protected:
    void SetUp() override {
        GlTest::SetUp();
        glBindFramebuffer(GL_FRAMEBUFFER, 0);
        glViewport(0, 0, screenWidth, screenHeight);
        glEnable(GL_DEPTH_TEST);
    }

    void TearDown() override {
        glDisable(GL_DEPTH_TEST);
        glUseProgram(0);
        GlTest::TearDown();
    }

    static void clearTo(float r, float g, float b) {
        glClearColor(r, g, b, 1.0f);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    }

    // Pixels of the back buffer, from the bottom left; (x, y) at [y * width + x].
    static std::vector<Rgb> readScreen() {
        std::vector<unsigned char> bytes(screenWidth * screenHeight * 3);
        glPixelStorei(GL_PACK_ALIGNMENT, 1);
        glReadBuffer(GL_BACK);
        glReadPixels(0, 0, screenWidth, screenHeight, GL_RGB, GL_UNSIGNED_BYTE, bytes.data());
        std::vector<Rgb> pixels(screenWidth * screenHeight);
        for (std::size_t i = 0; i < pixels.size(); ++i) pixels[i] = {bytes[3 * i], bytes[3 * i + 1], bytes[3 * i + 2]};
        return pixels;
    }

    static Rgb at(const std::vector<Rgb>& pixels, int x, int y) {
        return pixels[static_cast<std::size_t>(y * screenWidth + x)];
    }
};

class HealthBarDrawing : public Hud {
protected:
    void SetUp() override {
        Hud::SetUp();
        program = makeShaderPair("overlay");
        bar = std::make_unique<HealthBar>(*program);
    }

    void TearDown() override {
        glPolygonMode(GL_FRONT_AND_BACK, GL_FILL);
        Hud::TearDown();
    }

    // Draws the bar over a grey scene and returns the screen.
    std::vector<Rgb> drawWithHealth(float health) {
        clearTo(0.5f, 0.5f, 0.5f);
        bar->draw(health, {screenWidth, screenHeight});
        return readScreen();
    }

    static bool isGreen(Rgb p) { return p.g > 200 && p.r < 50 && p.b < 50; }
    static bool isBlack(Rgb p) { return p.brightness() < 20; }

    // Pixels from the left screen edge along the bar's middle row that are green.
    static int greenLength(const std::vector<Rgb>& pixels) {
        int length = 0;
        for (int x = 0; x < screenWidth / 4; ++x) length += isGreen(at(pixels, x, barRow));
        return length;
    }

    std::unique_ptr<ShaderProgram> program;
    std::unique_ptr<HealthBar> bar;
};

TEST_F(HealthBarDrawing, FullBarIsGreenInsideItsBlackFrame) {
    const std::vector<Rgb> pixels = drawWithHealth(1.0f);
    // Green from 0.0075 to 0.1475 of the width: pixels 10 to 188 at this width.
    EXPECT_NEAR(greenLength(pixels), 179, 2);
    EXPECT_TRUE(isGreen(at(pixels, 100, barRow)));
    // The frame shows around the bar: left of it, below it and above it.
    EXPECT_TRUE(isBlack(at(pixels, 7, barRow)));
    EXPECT_TRUE(isBlack(at(pixels, 100, 5)));
    EXPECT_TRUE(isBlack(at(pixels, 100, 20)));
    // Outside the frame the scene is untouched.
    EXPECT_EQ(at(pixels, 100, 30).brightness(), 128);
    EXPECT_EQ(at(pixels, 200, barRow).brightness(), 128);
}

TEST_F(HealthBarDrawing, ShortensFromItsRightEndInProportionToHealth) {
    const int full = greenLength(drawWithHealth(1.0f));
    const std::vector<Rgb> half = drawWithHealth(0.5f);
    EXPECT_NEAR(greenLength(half), full / 2, 2);
    // Still anchored at the left; the emptied right half shows the black frame.
    EXPECT_TRUE(isGreen(at(half, 12, barRow)));
    EXPECT_TRUE(isBlack(at(half, 150, barRow)));
    EXPECT_NEAR(greenLength(drawWithHealth(0.25f)), full / 4, 2);
}

TEST_F(HealthBarDrawing, IsEmptyAtZeroHealthWithTheFrameStillShown) {
    const std::vector<Rgb> pixels = drawWithHealth(0.0f);
    EXPECT_EQ(greenLength(pixels), 0);
    EXPECT_TRUE(isBlack(at(pixels, 100, barRow)));
}

// F3 draws the scene as lines; the bar, like the messages, stays solid.
TEST_F(HealthBarDrawing, StaysSolidWhileTheSceneIsDrawnAsLines) {
    const int filled = greenLength(drawWithHealth(1.0f));
    glPolygonMode(GL_FRONT_AND_BACK, GL_LINE);
    const std::vector<Rgb> lined = drawWithHealth(1.0f);
    EXPECT_EQ(greenLength(lined), filled);
    EXPECT_TRUE(isBlack(at(lined, 100, 5)));
    GLint mode[2] = {0, 0};
    glGetIntegerv(GL_POLYGON_MODE, mode);
    EXPECT_EQ(mode[0], GL_LINE) << "the lines come back for the next frame's scene";
}

class CrosshairMark : public Hud {
protected:
    void SetUp() override {
        Hud::SetUp();
        program = makeShaderPair("overlay");
        mark = std::make_unique<Crosshair>(*program);
    }

    void TearDown() override {
        glViewport(0, 0, screenWidth, screenHeight);
        Hud::TearDown();
    }

    // Draws the mark over a plain colour in a window of `window`'s size, in
    // the lower left of the screen.
    std::vector<Rgb> drawOver(glm::vec3 colour, glm::ivec2 window) {
        glViewport(0, 0, screenWidth, screenHeight);
        clearTo(colour.r, colour.g, colour.b);
        glViewport(0, 0, window.x, window.y);
        mark->draw(window);
        return readScreen();
    }

    // The longest run of white pixels through the window's centre, along its
    // row (`step` (1, 0)) or its column (`step` (0, 1)).
    static int brightRun(const std::vector<Rgb>& pixels, glm::ivec2 window, glm::ivec2 step) {
        int longest = 0;
        int run = 0;
        const glm::ivec2 centre = window / 2;
        const int length = step.x != 0 ? window.x : window.y;
        for (int i = 0; i < length; ++i) {
            const glm::ivec2 p = centre * (glm::ivec2(1) - step) + step * i;
            run = at(pixels, p.x, p.y).brightness() >= 254 ? run + 1 : 0;
            longest = std::max(longest, run);
        }
        return longest;
    }

    std::unique_ptr<ShaderProgram> program;
    std::unique_ptr<Crosshair> mark;
};

// White on a dark outline: on the sky, bright rock and dark forest alike the
// mark holds both a white and a dark pixel, and both its arms are about 2.5 %
// of the window's height long at both sizes the game is read at; the rest of
// the window is untouched.
TEST_F(CrosshairMark, StandsOutOnAnyGroundAtAnyWindowSize) {
    struct Size {
        glm::ivec2 window;
        int arm;  // pixels of white along each arm, end to end
    };
    const Size sizes[] = {{{1280, 720}, 18}, {{640, 360}, 9}};
    const glm::vec3 grounds[] = {{0.92f, 0.9f, 1.0f}, {0.8f, 0.78f, 0.74f}, {0.1f, 0.22f, 0.08f}};
    for (const Size& size : sizes) {
        const glm::ivec2 window = size.window;
        for (const glm::vec3& ground : grounds) {
            const std::vector<Rgb> pixels = drawOver(ground, window);
            const int reach = size.arm;
            int darkest = 255;
            int brightest = 0;
            for (int y = window.y / 2 - reach; y <= window.y / 2 + reach; ++y) {
                for (int x = window.x / 2 - reach; x <= window.x / 2 + reach; ++x) {
                    darkest = std::min(darkest, at(pixels, x, y).brightness());
                    brightest = std::max(brightest, at(pixels, x, y).brightness());
                }
            }
            const std::string where = std::to_string(window.y) + " lines, ground " + std::to_string(ground.r);
            EXPECT_LT(darkest, 60) << where;
            EXPECT_GT(brightest, 220) << where;
            EXPECT_NEAR(brightRun(pixels, window, {1, 0}), size.arm, 2) << where << ", across";
            EXPECT_NEAR(brightRun(pixels, window, {0, 1}), size.arm, 2) << where << ", upright";
            const Rgb far = at(pixels, window.x / 2 + 2 * reach, window.y / 2 + 2 * reach);
            EXPECT_NEAR(far.brightness(), (ground.r + ground.g + ground.b) / 3.0f * 255.0f, 2.0f) << where;
        }
    }
}

}  // namespace
