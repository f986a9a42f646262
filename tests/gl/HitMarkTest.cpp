#include "PlayedGame.h"

#include <cmath>
#include <memory>
#include <vector>

namespace {

// A spear thrown at a bear coming on from a short way ahead: the frame of
// the hit shows the white mark around the crosshair, the frame of a kill the
// red one, and a frame without a hit neither.
class HitMark : public PlayedGame {
protected:
    void SetUp() override {
        PlayedGame::SetUp();
        glEnable(GL_DEPTH_TEST);
        faceTheFirstBear(1.5f);
    }

    // The throw's wait let pass under the pause menu, the world held still.
    void pauseFor(float seconds) {
        tap(GLFW_KEY_P);
        frame(seconds);
        tap(GLFW_KEY_P);
    }

    // The player `distance` from the first bear, looking at it.
    void faceTheFirstBear(float distance) {
        standByTheFirstBear(distance);
        const glm::vec3 bear = game->round().world().animals()[0].place;
        const glm::vec3 eye = game->round().world().player().position();
        const glm::vec3 toBear = glm::normalize(bear - (eye - glm::vec3(0.0f, 0.05f, 0.0f)));
        game->placePlayer(eye, std::atan2(toBear.x, toBear.z), std::asin(toBear.y));
    }

    // A second of frames, or fewer until the bear is struck; the last of
    // them is left in the framebuffer.
    void playUntilStruck(bool throwing, float frameSeconds = 0.05f) {
        const World& world = game->round().world();
        const int healthBefore = world.animals()[0].health;
        const int killsBefore = world.kills();
        if (throwing) game->onMouseButton(GLFW_MOUSE_BUTTON_LEFT, GLFW_PRESS);
        for (float played = 0.0f; played < 1.0f; played += frameSeconds) {
            frame(frameSeconds);
            if (world.animals()[0].health != healthBefore || world.kills() != killsBefore) return;
        }
    }

    std::vector<unsigned char> windowPixels() {
        std::vector<unsigned char> rgb(static_cast<size_t>(width()) * height() * 3);
        glBindFramebuffer(GL_FRAMEBUFFER, 0);
        glPixelStorei(GL_PACK_ALIGNMENT, 1);
        glReadPixels(0, 0, width(), height(), GL_RGB, GL_UNSIGNED_BYTE, rgb.data());
        return rgb;
    }

    // The pixels a bear's flash paints in a game at `flashes`, the bear
    // coming onto the player's spear from half a step away, looked at.
    int flashedPixels(Settings::Flashes flashes) {
        Settings settings;
        settings.screenFlashes = flashes;
        game = std::make_unique<Game>(settings);
        game->useWindow(GlContext::window());
        game->buildRenderer();
        // Close by: a few steps off, the rise of the ground hides most of
        // the small sprite.
        pauseFor(1.5f);
        faceTheFirstBear(1.0f);
        frame(0.0f);
        const std::vector<unsigned char> plain = windowPixels();
        playUntilStruck(true, 1.0f / 60.0f);
        EXPECT_LT(game->round().world().animals()[0].health, World::animalBaseHealth) << "the spear missed";
        const std::vector<unsigned char> hit = windowPixels();
        // The flash's salmon, which neither the white hit mark nor the
        // scene around has.
        const auto salmon = [](const unsigned char* p) { return p[0] > 200 && p[2] < 160 && p[0] > p[2] + 80; };
        int flashed = 0;
        for (size_t at = 0; at < hit.size(); at += 3) flashed += salmon(&hit[at]) && !salmon(&plain[at]);
        return flashed;
    }

    struct MarkPixels {
        int white = 0;
        int red = 0;
    };

    // The pixels off the crosshair's arms, on the diagonals where the mark's
    // strokes lie, that are its white or its red.
    MarkPixels markPixels() const {
        const int side = 80;
        const int left = game->windowSize().x / 2 - side / 2, bottom = game->windowSize().y / 2 - side / 2;
        std::vector<unsigned char> rgb(static_cast<size_t>(side) * side * 3);
        glBindFramebuffer(GL_FRAMEBUFFER, 0);
        glPixelStorei(GL_PACK_ALIGNMENT, 1);
        glReadPixels(left, bottom, side, side, GL_RGB, GL_UNSIGNED_BYTE, rgb.data());
        MarkPixels found;
        for (int y = 0; y < side; ++y) {
            for (int x = 0; x < side; ++x) {
                const int dx = std::abs(x - side / 2), dy = std::abs(y - side / 2);
                if (dx < 9 || dy < 9 || std::abs(dx - dy) > 4) continue;
                const unsigned char* p = &rgb[(static_cast<size_t>(y) * side + x) * 3];
                if (p[0] > 235 && p[1] > 235 && p[2] > 235) ++found.white;
                if (p[0] > 230 && p[1] < 80 && p[2] < 80) ++found.red;
            }
        }
        return found;
    }
};

TEST_F(HitMark, AHitShowsTheWhiteMark) {
    playUntilStruck(true);
    ASSERT_LT(game->round().world().animals()[0].health, World::animalBaseHealth) << "the spear missed";
    const MarkPixels mark = markPixels();
    EXPECT_GT(mark.white, 40);
    EXPECT_EQ(mark.red, 0);
}

// Ten strikes kill a bear: the frame of the tenth shows the red mark.
TEST_F(HitMark, AKillShowsTheRedMark) {
    for (int strike = 0; strike < 15 && game->round().world().kills() == 0; ++strike) {
        pauseFor(1.0f);
        faceTheFirstBear(1.5f);
        playUntilStruck(true);
    }
    ASSERT_EQ(game->round().world().kills(), 1) << "the spear did not kill";
    const MarkPixels mark = markPixels();
    EXPECT_GT(mark.red, 40);
    EXPECT_EQ(mark.white, 0);
}

TEST_F(HitMark, NoThrowNoMark) {
    playUntilStruck(false);
    EXPECT_EQ(game->round().world().animals()[0].health, World::animalBaseHealth);
    const MarkPixels mark = markPixels();
    EXPECT_EQ(mark.white, 0);
    EXPECT_EQ(mark.red, 0);
}

// The animal hit flashes in a frame that shows it, unless the player turned
// the screen's flashes off: then it looks as if nothing struck it. The
// clock stands still, so the hit is all that differs between the frames;
// the white hit mark is told apart by its colour.
TEST_F(HitMark, FlashesOffLeaveAHitAnimalUnflashed) {
    EXPECT_GT(flashedPixels(Settings::Flashes::full), 100) << "a hit animal in full view did not flash";
    EXPECT_EQ(flashedPixels(Settings::Flashes::off), 0);
}

}  // namespace
