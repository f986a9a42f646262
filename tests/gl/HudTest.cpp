#include "GlContext.h"

#include "hud/Crosshair.h"
#include "hud/StatusBar.h"
#include "render/ShaderProgram.h"

#include <array>
#include <vector>

namespace {

constexpr int screenWidth = 1280;
constexpr int screenHeight = 720;
// A pixel row through the middle of the green bar (clip y -0.98 to -0.948).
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
        for (std::size_t i = 0; i < pixels.size(); ++i)
            pixels[i] = {bytes[3 * i], bytes[3 * i + 1], bytes[3 * i + 2]};
        return pixels;
    }

    static Rgb at(const std::vector<Rgb>& pixels, int x, int y) {
        return pixels[static_cast<std::size_t>(y * screenWidth + x)];
    }
};

class HealthBar : public Hud {
protected:
    void SetUp() override {
        Hud::SetUp();
        program = makeShaderPair("statusBar");
        bar = std::make_unique<StatusBar>(glm::mat4(1.0f), program.get());
    }

    // Draws the bar over a grey scene and returns the screen.
    std::vector<Rgb> drawWithHealth(float health) {
        clearTo(0.5f, 0.5f, 0.5f);
        glUseProgram(program->program);
        glUniform1f(program->uniformLocation("health"), health);
        bar->draw();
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
    std::unique_ptr<StatusBar> bar;
};

TEST_F(HealthBar, FullBarIsGreenInsideItsBlackFrame) {
    const std::vector<Rgb> pixels = drawWithHealth(1.0f);
    // Green from clip x -0.985 to -0.705: pixels 10 to 188 at this width.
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

TEST_F(HealthBar, ShortensFromItsRightEndInProportionToHealth) {
    const int full = greenLength(drawWithHealth(1.0f));
    const std::vector<Rgb> half = drawWithHealth(0.5f);
    EXPECT_NEAR(greenLength(half), full / 2, 2);
    // Still anchored at the left; the emptied right half shows the black frame.
    EXPECT_TRUE(isGreen(at(half, 12, barRow)));
    EXPECT_TRUE(isBlack(at(half, 150, barRow)));
    EXPECT_NEAR(greenLength(drawWithHealth(0.25f)), full / 4, 2);
}

TEST_F(HealthBar, IsEmptyAtZeroHealthWithTheFrameStillShown) {
    const std::vector<Rgb> pixels = drawWithHealth(0.0f);
    EXPECT_EQ(greenLength(pixels), 0);
    EXPECT_TRUE(isBlack(at(pixels, 100, barRow)));
}

TEST_F(HealthBar, DestructorReleasesEveryBuffer) {
    auto doomed = std::make_unique<StatusBar>(glm::mat4(1.0f), program.get());
    const std::array<GLuint, 4> names = {doomed->vertexBuffer, doomed->indexBuffer,
                                         doomed->colorBuffer, doomed->vao};
    doomed.reset();
    for (std::size_t i = 0; i + 1 < names.size(); ++i) EXPECT_FALSE(glIsBuffer(names[i])) << i;
    EXPECT_FALSE(glIsVertexArray(names.back()));
}

class CrosshairMark : public Hud {
protected:
    void SetUp() override {
        Hud::SetUp();
        program = makeShaderPair("crosshair");
        mark = std::make_unique<Crosshair>(glm::mat4(1.0f), program.get());
    }

    // The pixels in a 6 by 6 square around the centre of the screen.
    std::vector<Rgb> drawOver(float r, float g, float b) {
        clearTo(r, g, b);
        glUseProgram(program->program);
        mark->draw();
        const std::vector<Rgb> pixels = readScreen();
        std::vector<Rgb> centre;
        for (int y = screenHeight / 2 - 3; y < screenHeight / 2 + 3; ++y)
            for (int x = screenWidth / 2 - 3; x < screenWidth / 2 + 3; ++x)
                centre.push_back(at(pixels, x, y));
        far = at(pixels, screenWidth / 2 + 20, screenHeight / 2 + 20);
        return centre;
    }

    static int darkest(const std::vector<Rgb>& pixels) {
        int value = 255;
        for (Rgb p : pixels) value = std::min(value, p.brightness());
        return value;
    }

    static int brightest(const std::vector<Rgb>& pixels) {
        int value = 0;
        for (Rgb p : pixels) value = std::max(value, p.brightness());
        return value;
    }

    std::unique_ptr<ShaderProgram> program;
    std::unique_ptr<Crosshair> mark;
    Rgb far{};
};

TEST_F(CrosshairMark, StandsOutAgainstTheSky) {
    const std::vector<Rgb> centre = drawOver(0.92f, 0.9f, 1.0f);
    EXPECT_LT(darkest(centre), 60);
    EXPECT_GT(far.brightness(), 220);
}

TEST_F(CrosshairMark, StandsOutAgainstDarkGround) {
    const std::vector<Rgb> centre = drawOver(0.15f, 0.3f, 0.1f);
    EXPECT_GT(brightest(centre), 200);
    EXPECT_LT(far.brightness(), 60);
}

}  // namespace
