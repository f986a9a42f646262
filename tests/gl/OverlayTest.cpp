// Text, hit marks and the hurt tint drawn over a finished picture.

#include "GlContext.h"
#include "OffscreenTarget.h"

#include "gl/ShaderProgram.h"
#include "gl/Texture.h"
#include "hud/FlashLimit.h"
#include "hud/HitMarker.h"
#include "hud/HurtTint.h"
#include "hud/TextRenderer.h"
#include "hud/ThreatMarks.h"
#include "rules/NoiseGenerator.h"
#include "rules/Player.h"
#include "rules/Valley.h"

#include <FreeImage.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace {

// Draws each overlay over a plainly cleared offscreen target and judges it by the pixels that come
// back. A test clears the target, lets the overlay draw and then builds a Screen, which copies the
// picture at that moment, so the order of these three steps matters. The fixtures build on
// Overlay, which owns the target and the shared shader program, switches on the drawing state
// before a test and checks after it that the state survived. Times are handed in as plain numbers,
// so fades are tested without waiting.
constexpr glm::ivec2 window{1280, 720};
const glm::vec4 sky(0.92f, 0.9f, 1.0f, 1.0f);
const glm::vec4 grey(0.5f, 0.5f, 0.5f, 1.0f);

// The whole target, bottom row first.
class Screen {
public:
    // The copy is taken here, from whatever is bound for reading; later drawing does not change
    // it. Rgba8 has to be four tightly packed bytes, since glReadPixels writes straight into the
    // vector.
    Screen() : pixels(static_cast<std::size_t>(window.x * window.y)) {
        glPixelStorei(GL_PACK_ALIGNMENT, 1);
        glReadPixels(0, 0, window.x, window.y, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
    }
    // Rows lie one after another from the bottom, so at(2, 360) is element 360 * 1280 + 2 =
    // 460802. Both coordinates must lie inside the window.
    const Rgba8& at(int x, int y) const { return pixels[static_cast<std::size_t>(y * window.x + x)]; }
    // The whole-number mean of red, green and blue, alpha left out: the sky comes to about 240 and
    // the grey to about 128, which is what the tests' thresholds are set against.
    static int brightness(const Rgba8& p) { return (p[0] + p[1] + p[2]) / 3; }

    // How many pixels of the rectangle [x0, x1) x [y0, y1) are not `background`.
    int changedIn(int x0, int y0, int x1, int y1, const glm::vec4& background) const {
        const Rgba8 plain = bytesOf(background);
        int changed = 0;
        for (int y = y0; y < y1; ++y)
            for (int x = x0; x < x1; ++x) changed += !near(at(x, y), plain);
        return changed;
    }

    bool savePng(const std::string& path) const {
        // 24 bits a pixel leaves no room for alpha, so the picture is saved opaque whatever the
        // target's alpha holds.
        FIBITMAP* bitmap = FreeImage_Allocate(window.x, window.y, 24);
        for (int y = 0; y < window.y; ++y) {
            // FreeImage counts scanlines from the bottom, as glReadPixels does, so row y goes to
            // row y without a flip.
            BYTE* row = FreeImage_GetScanLine(bitmap, y);
            for (int x = 0; x < window.x; ++x) {
                // The order of the colour bytes in a FreeImage bitmap depends on the platform, so
                // the offsets come from its own constants.
                row[3 * x + FI_RGBA_RED] = at(x, y)[0];
                row[3 * x + FI_RGBA_GREEN] = at(x, y)[1];
                row[3 * x + FI_RGBA_BLUE] = at(x, y)[2];
            }
        }
        // The result is kept until the bitmap has been unloaded, so a failed save frees it too.
        const bool saved = FreeImage_Save(FIF_PNG, bitmap, path.c_str(), 0);
        FreeImage_Unload(bitmap);
        return saved;
    }

    // Adding a half before the cast rounds to the nearest byte: 0.5 gives 127.5 + 0.5 = 128.
    // Channels must lie between 0 and 1.
    static Rgba8 bytesOf(const glm::vec4& colour) {
        return {static_cast<unsigned char>(colour.r * 255.0f + 0.5f),
                static_cast<unsigned char>(colour.g * 255.0f + 0.5f),
                static_cast<unsigned char>(colour.b * 255.0f + 0.5f), 255};
    }
    // One step of difference is allowed, because a colour such as 0.5 falls between two bytes and
    // may be stored as 127 or 128. Alpha is not compared.
    static bool near(const Rgba8& a, const Rgba8& b) {
        for (int i = 0; i < 3; ++i)
            if (std::abs(a[i] - b[i]) > 1) return false;
        return true;
    }

private:
    std::vector<Rgba8> pixels;
};

class Overlay : public GlTest {
protected:
    void SetUp() override {
        GlTest::SetUp();
        target = std::make_unique<OffscreenTarget>(window.x, window.y);
        ASSERT_TRUE(target->complete());
        program = makeShaderPair("overlay");
        ASSERT_TRUE(program->built()) << program->failure();
        // The game draws with these on; each overlay must leave them so.
        glEnable(GL_DEPTH_TEST);
        glEnable(GL_BLEND);
        glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    }
    void TearDown() override {
        // The checks have to come before the switches are turned off below, or they would test
        // this method's own work and not the overlay's.
        EXPECT_TRUE(glIsEnabled(GL_DEPTH_TEST));
        EXPECT_TRUE(glIsEnabled(GL_BLEND));
        GLint source = 0;
        glGetIntegerv(GL_BLEND_SRC_RGB, &source);
        EXPECT_EQ(source, GL_SRC_ALPHA);
        // The context is shared with other tests, so the state that SetUp switched on is taken
        // back here.
        glDisable(GL_DEPTH_TEST);
        glDisable(GL_BLEND);
        // GL puts off deleting a program that is still in use, so it is released before the
        // fixture's members are destroyed.
        glUseProgram(0);
        target.reset();
        GlTest::TearDown();
    }

    std::unique_ptr<OffscreenTarget> target;
    // Held in the base class, so it outlives the text renderer, markers and marks that the derived
    // fixtures build from it: derived members are destroyed first.
    std::unique_ptr<ShaderProgram> program;
};

class Text : public Overlay {
protected:
    void SetUp() override {
        Overlay::SetUp();
        atlas = makeGameTexture("font.png");
        // GL never gives out 0 as a texture's name, so an id above it means that a texture was
        // created.
        ASSERT_GT(atlas->id(), 0u);
        text = std::make_unique<TextRenderer>(*program, *atlas);
    }

    // Declared before the text renderer built from it, and so destroyed after it.
    std::unique_ptr<Texture> atlas;
    std::unique_ptr<TextRenderer> text;
};

// What tesseract reads in the picture, or why it could not.
std::string readWithOcr(const Screen& screen) {
    // The process id keeps test processes that run at the same time from overwriting each other's
    // picture.
    const std::filesystem::path png =
        std::filesystem::temp_directory_path() / ("mireholt-ocr-" + std::to_string(getpid()) + ".png");
    if (!screen.savePng(png.string())) return "(could not save " + png.string() + ")";
    const std::string command = "tesseract " + png.string() + " stdout 2>/dev/null";
    std::string words;
    if (FILE* pipe = popen(command.c_str(), "r")) {
        std::array<char, 256> chunk{};
        while (fgets(chunk.data(), chunk.size(), pipe)) words += chunk.data();
        // The shell also ends with a non-zero status when it finds no such command. The note goes
        // into the returned words, so the failed expectation prints the reason.
        if (pclose(pipe) != 0) words += "(tesseract failed: is tesseract-ocr installed?)";
    }
    // Removed only after pclose has waited for the reader to finish with the file.
    std::filesystem::remove(png);
    return words;
}

TEST_F(Text, AToggleMessageOverTheSkyReadsBackByOcr) {
    target->clear(sky);
    const TextLayout layout(window.y);
    text->draw(layout.stackUpwards({{"[fps count activated]", 1.0f}, {"[shadow mapping deactivated]", 0.8f}}, {20, 60}),
               layout, window);
    const std::string words = readWithOcr(Screen());
    // The brackets are left out of the search, so a misread bracket does not fail the test.
    EXPECT_NE(words.find("shadow mapping deactivated"), std::string::npos) << words;
    EXPECT_NE(words.find("fps count activated"), std::string::npos) << words;
}

TEST_F(Text, GlyphsAreBrightOnADarkenedPanelAndNothingElseChanges) {
    target->clear(sky);
    const TextLayout layout(window.y);
    const PlacedLine line{"HMW", {100, 100}, 1.0f};
    text->draw({line}, layout, window);
    const Screen screen;
    // The line's position is taken as the panel's lower left corner, so its measured width and
    // height give the right and top edges.
    const int right = 100 + static_cast<int>(layout.panelWidth(line.text));
    const int top = 100 + static_cast<int>(layout.panelHeight());
    // At least 16 pixels high at 720 lines, and its letters are there.
    EXPECT_GE(layout.panelHeight(), 16.0f);
    // Each extreme starts at the opposite end, so the first pixel examined replaces it.
    int darkest = 255, brightest = 0, lit = 0;
    for (int y = 100; y < top; ++y)
        for (int x = 100; x < right; ++x) {
            const int value = Screen::brightness(screen.at(x, y));
            darkest = std::min(darkest, value);
            brightest = std::max(brightest, value);
            lit += value > 200;
        }
    EXPECT_LT(darkest, 110) << "the panel dims the sky";
    // The cleared sky is itself about 240 bright, so a value above that has to come from the
    // glyphs.
    EXPECT_GT(brightest, 240) << "the glyphs are white";
    EXPECT_GT(lit, 100) << "three capitals cover more than a few pixels";
    // Outside the panel, the sky is untouched.
    const int inside = screen.changedIn(100, 100, right, top, sky);
    // If the whole window has as many changed pixels as the panel's rectangle, none lies outside
    // it.
    EXPECT_EQ(screen.changedIn(0, 0, window.x, window.y, sky), inside);
    // The panel must also be filled without gaps: every pixel of its rectangle has changed.
    EXPECT_EQ(inside, (right - 100) * (top - 100));
}

// The letters' height in pixel rows, drawn at a text size of 1 and of 2: the
// size reaches the glyphs, not only the panels' places.
TEST_F(Text, TheTextSizeScalesTheLettersThemselves) {
    const auto litRows = [&](float size) {
        target->clear(grey);
        text->draw({{"HMW", {100, 100}, 1.0f}}, TextLayout(window.y, size), window);
        const Screen screen;
        int rows = 0;
        for (int y = 100; y < window.y; ++y) {
            bool lit = false;
            // The scan of a row ends at its first bright pixel, so a row counts once however many
            // strokes cross it. The grey background, about 128, stays well under the limit of 200.
            for (int x = 100; x < window.x / 2 && !lit; ++x) lit = Screen::brightness(screen.at(x, y)) > 200;
            rows += lit;
        }
        return rows;
    };
    const int single = litRows(1.0f);
    EXPECT_GT(single, 8);
    // Short of an exact doubling, to leave room for rounding to whole rows: 10 rows at size 1 need
    // at least 18 at size 2, and at most 8 at 0.75.
    EXPECT_GE(litRows(2.0f), 1.8 * single);
    EXPECT_LE(litRows(0.75f), 0.8 * single);
}

TEST_F(Text, AFadedLineDimsLessThanAFullOne) {
    target->clear(grey);
    text->draw({{"", {0, 0}, 1.0f}, {"", {0, 200}, 0.25f}}, TextLayout(window.y), window);
    const Screen screen;
    // Both samples sit two pixels in from their line's lower left corner, so the lines' differing
    // strengths are compared at the same place in each panel.
    EXPECT_LT(Screen::brightness(screen.at(2, 2)), Screen::brightness(screen.at(2, 202)));
    EXPECT_LT(Screen::brightness(screen.at(2, 202)), 128);
}

TEST_F(Text, NoLinesDrawNothingAndLeaveTheBlendFunctionAlone) {
    target->clear(grey);
    // An unusual destination factor is set on purpose: a draw that put the usual one back would
    // show up below. TearDown could not tell, as it looks only at the source factor.
    glBlendFunc(GL_SRC_ALPHA, GL_ONE);
    text->draw(std::vector<PlacedLine>{}, TextLayout(window.y), window);
    GLint destination = 0;
    glGetIntegerv(GL_BLEND_DST_RGB, &destination);
    EXPECT_EQ(destination, GL_ONE);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    EXPECT_EQ(Screen().changedIn(0, 0, window.x, window.y, grey), 0);
}

class HitMarks : public Overlay {
protected:
    void SetUp() override {
        Overlay::SetUp();
        marker = std::make_unique<HitMarker>(*program);
    }

    // Pixels changed around the centre of the grey screen at `now`.
    int changedAt(double now) {
        target->clear(grey);
        // The mark is drawn for the time given, so one hit can be looked at again at several
        // moments.
        marker->draw(now, window);
        return Screen().changedIn(0, 0, window.x, window.y, grey);
    }

    std::unique_ptr<HitMarker> marker;
};

TEST_F(HitMarks, ShowOnlyAfterAHitAroundTheCentreAndKeepTheCrosshairClear) {
    EXPECT_EQ(changedAt(1.0), 0);
    marker->hit(1.0, false);
    const int hitPixels = changedAt(1.05);
    EXPECT_GT(hitPixels, 100);
    // The end of the time shown is exclusive: at exactly hitShownFor after the hit, nothing is
    // drawn any more.
    EXPECT_EQ(changedAt(1.0 + HitMarkTiming::hitShownFor), 0);

    marker->hit(2.0, true);
    target->clear(grey);
    marker->draw(2.05, window);
    const Screen screen;
    EXPECT_GT(screen.changedIn(0, 0, window.x, window.y, grey), hitPixels) << "a kill's mark is larger";
    const int cx = window.x / 2, cy = window.y / 2;
    // A square of 12 by 12 pixels, from 634 to 645 across and 354 to 365 up, must still be plain
    // grey.
    EXPECT_EQ(screen.changedIn(cx - 6, cy - 6, cx + 6, cy + 6, grey), 0) << "the crosshair stays clear";
    EXPECT_EQ(screen.changedIn(0, 0, window.x, cy - 60, grey), 0) << "only near the centre";
    // Along the upper-right diagonal, the stroke is red.
    bool red = false;
    // Rows count upwards, so adding the same step to both coordinates walks to the upper right.
    // One clearly red pixel on the way is enough.
    for (int d = 10; d < 40; ++d) {
        const Rgba8 p = screen.at(cx + d, cy + d);
        red = red || (p[0] > 180 && p[1] < 100 && p[2] < 100);
    }
    EXPECT_TRUE(red);
}

class HurtEdges : public Overlay {
protected:
    void SetUp() override {
        Overlay::SetUp();
        tintProgram = makeShaderPair("hurtTint");
        ASSERT_TRUE(tintProgram->built()) << tintProgram->failure();
        tint = std::make_unique<HurtTint>(*tintProgram);
    }

    Screen drawnAt(double now) {
        // Cleared before every draw, since the tint is blended over what is there and would
        // otherwise build up from call to call.
        target->clear(grey);
        tint->draw(now);
        return Screen();
    }

    std::unique_ptr<ShaderProgram> tintProgram;
    std::unique_ptr<HurtTint> tint;
};

TEST_F(HurtEdges, RedAtTheEdgesClearInTheMiddleStrongerAtLowHealthGoneAfterTheFade) {
    EXPECT_EQ(drawnAt(5.0).changedIn(0, 0, window.x, window.y, grey), 0);

    tint->hurt(5.0, 0.9f);
    const Screen healthy = drawnAt(5.0);
    const Rgba8 edge = healthy.at(2, window.y / 2);
    EXPECT_GT(edge[0], edge[1] + 20) << "red at the left edge";
    // An upper limit on the tint: the grey's green may sink, but not to 60 or below.
    EXPECT_GT(edge[1], 60) << "the scene still shows through";
    EXPECT_EQ(healthy.changedIn(window.x / 2 - 200, window.y / 2 - 100, window.x / 2 + 200, window.y / 2 + 100, grey),
              0);

    tint->hurt(6.0, 0.1f);
    // Green measures the strength here: the more the red covers the grey, the less green is left.
    EXPECT_LT(drawnAt(6.0).at(2, window.y / 2)[1], edge[1]) << "stronger at low health";
    EXPECT_EQ(drawnAt(6.0 + HurtFade::fadesFor).changedIn(0, 0, window.x, window.y, grey), 0);
}

// Hurt from the right, the right edge is redder than the left.
TEST_F(HurtEdges, StrongerOnTheSideTheHurtCameFrom) {
    tint->hurt(5.0, 0.5f, {1.0f, 0.0f});
    const Screen sided = drawnAt(5.0);
    // Column 1277 is as far from the last column, 1279, as column 2 is from the first, so both
    // edges are sampled at the same depth.
    const Rgba8 right = sided.at(window.x - 3, window.y / 2);
    const Rgba8 left = sided.at(2, window.y / 2);
    EXPECT_LT(right[1] + 15, left[1]) << "less of the grey shows through on the right";
    EXPECT_GT(left[0], left[1]) << "the far side still tinted";
}

// The player's screen_flashes: the same hurt tints the edge less when
// reduced, not at all when off; the hit mark is gone when off.
TEST_F(HurtEdges, ScreenFlashesWeakenOrRemoveTheTintAndTheHitMark) {
    tint->hurt(5.0, 0.5f);
    // The hurt and the time stay the same from call to call, so only the share of the flash can
    // change the result.
    const auto redness = [&](Settings::Flashes flashes) {
        target->clear(grey);
        tint->draw(5.0, FlashLimit::share(flashes));
        const Rgba8 edge = Screen().at(2, window.y / 2);
        // Red minus green is 0 on untouched grey, whose channels are equal, and grows with the
        // tint.
        return static_cast<int>(edge[0]) - static_cast<int>(edge[1]);
    };
    const int full = redness(Settings::Flashes::full);
    const int reduced = redness(Settings::Flashes::reduced);
    EXPECT_GT(full, 40);
    EXPECT_GT(reduced, 5) << "a reduced hurt still shows";
    // Reduced has to stay below half of full: with a full redness of 60, at most 29.
    EXPECT_LT(reduced * 2, full) << "reduced is well under full";
    EXPECT_EQ(redness(Settings::Flashes::off), 0);

    HitMarker marker(*program);
    marker.hit(5.0, true);
    const auto markPixels = [&](Settings::Flashes flashes) {
        target->clear(grey);
        marker.draw(5.05, window, FlashLimit::share(flashes));
        return Screen().changedIn(0, 0, window.x, window.y, grey);
    };
    EXPECT_GT(markPixels(Settings::Flashes::reduced), 100);
    EXPECT_EQ(markPixels(Settings::Flashes::off), 0);
}

// The player at the start, an animal placed around them: behind marks the
// bottom edge, left and right their edges; one in view or too far has none.
class ThreatEdges : public Overlay {
protected:
    void SetUp() override {
        Overlay::SetUp();
        marks = std::make_unique<ThreatMarks>(*program);
        camera = Camera::of(player, window.x, window.y, Camera{});
    }

    glm::vec3 around(glm::vec3 along, float distance) const {
        // The direction is normalized first, so the distance is in world units however long the
        // vector given was.
        return player.position() + glm::normalize(along) * distance;
    }

    // Pixels the marks change in each strip along the window's edges.
    struct Strips {
        int bottom, left, right, top;
    };
    Strips drawnFor(const std::vector<glm::vec3>& animals) {
        target->clear(grey);
        // Works out the marks from the animals' places and the camera first, then draws them at
        // full strength.
        marks->draw(ThreatMarks::marks(animals, camera, window), window, 1.0f);
        const Screen screen;
        const int band = 60;
        // The strips leave out the four corners of 60 by 60 pixels, so a mark that runs into a
        // corner is not counted for the neighbouring edge. Their order must match the fields of
        // Strips.
        return {screen.changedIn(band, 0, window.x - band, band, grey),
                screen.changedIn(0, band, band, window.y - band, grey),
                screen.changedIn(window.x - band, band, window.x, window.y - band, grey),
                screen.changedIn(band, window.y - band, window.x - band, window.y, grey)};
    }

    NoiseGenerator noise;
    // Members are initialized in the order they are declared, so the noise has to stand before the
    // player built from it.
    Player player{noise, Valley::classic().startSpot().x, Valley::classic().startSpot().z};
    Camera camera;
    std::unique_ptr<ThreatMarks> marks;
};

TEST_F(ThreatEdges, MarkTheEdgeTowardsAnAnimalBehindLeftOrRight) {
    const glm::vec3 gaze = player.gaze();
    // The player's side vector points left, so its negative serves as the right in the cases
    // below.
    const glm::vec3 left = player.side();
    struct Case {
        const char* where;
        glm::vec3 animal;
        Strips expected;  // 1: some pixels changed there, 0: none
    };
    const Case cases[] = {
        {"behind", around(-gaze, 2.0f), {1, 0, 0, 0}},
        {"left", around(left, 2.0f), {0, 1, 0, 0}},
        {"right", around(-left, 2.0f), {0, 0, 1, 0}},
        {"ahead, in view", around(gaze, 2.0f), {0, 0, 0, 0}},
        {"behind, too far", around(-gaze, ThreatMarks::reach + 0.5f), {0, 0, 0, 0}},
    };
    for (const Case& c : cases) {
        const Strips drawn = drawnFor({c.animal});
        // Only whether anything changed is compared, not how much, so the marks' size and shape
        // may change without touching the cases.
        EXPECT_EQ(drawn.bottom > 0, c.expected.bottom == 1) << c.where << ": bottom " << drawn.bottom;
        EXPECT_EQ(drawn.left > 0, c.expected.left == 1) << c.where << ": left " << drawn.left;
        EXPECT_EQ(drawn.right > 0, c.expected.right == 1) << c.where << ": right " << drawn.right;
        // No case expects a mark at the top, so it is checked against 0 directly.
        EXPECT_EQ(drawn.top, 0) << c.where;
    }
}

}  // namespace
