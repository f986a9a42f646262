#include "WholeGame.h"

#include <cmath>
#include <memory>
#include <vector>

namespace {

// A spear thrown at an animal standing a short way ahead: the frame of the
// hit shows the white mark around the crosshair, the frame of a kill the red
// one, and a frame without a hit neither.
class HitMark : public WholeGameTest {
protected:
    void SetUp() override {
        WholeGameTest::SetUp();
        glEnable(GL_DEPTH_TEST);
        game->insidesForTests().controls.frameTime = 5.0;
        game->insidesForTests().deltaTime = 0.05f;
        World& world = game->insidesForTests().world;
        const Player& player = world.player();
        const Creature& animal = world.animals()[0];
        const glm::vec3 ahead =
            player.position + 2.0f * glm::normalize(glm::vec3(player.gaze().x, 0.0f, player.gaze().z));
        world.placeAnimal(0, {ahead.x, 0.0f, ahead.z});
        world.setAnimalSpeed(0, 0.0f);
        // One still step sets the animal on the ground; then the gaze meets it.
        game->playFrame(WindowReading::still(game->insidesForTests().width, game->insidesForTests().height));
        const glm::vec3 toAnimal = glm::normalize(animal.place - (player.position - glm::vec3(0.0f, 0.05f, 0.0f)));
        world.placePlayer(player.position, std::atan2(toAnimal.x, toAnimal.z), std::asin(toAnimal.y));
    }

    // Frames until the animal is struck (or a throw's flight time is over);
    // the last of them is left in the framebuffer.
    void playUntilStruck(bool throwing) {
        const int healthBefore = game->insidesForTests().world.animals()[0].health;
        const int killsBefore = game->insidesForTests().world.kills();
        game->insidesForTests().controls.throwArmed = throwing;
        for (int frame = 0; frame < 40; ++frame) {
            game->playFrame(WindowReading::still(game->insidesForTests().width, game->insidesForTests().height));
            if (game->insidesForTests().world.animals()[0].health != healthBefore ||
                game->insidesForTests().world.kills() != killsBefore)
                return;
        }
    }

    std::vector<unsigned char> windowPixels() const {
        const int width = game->insidesForTests().width, height = game->insidesForTests().height;
        std::vector<unsigned char> rgb(static_cast<size_t>(width) * height * 3);
        glBindFramebuffer(GL_FRAMEBUFFER, 0);
        glPixelStorei(GL_PACK_ALIGNMENT, 1);
        glReadPixels(0, 0, width, height, GL_RGB, GL_UNSIGNED_BYTE, rgb.data());
        return rgb;
    }

    // The pixels an animal's flash paints in a game at `flashes`, the animal
    // half a step away and looked at.
    int flashedPixels(Settings::Flashes flashes) {
        Settings settings;
        settings.screenFlashes = flashes;
        game = std::make_unique<Game>(settings);
        game->useWindow(GlContext::window());
        game->buildRenderer();
        // Close by and slantwise: a few steps off, the rise of the ground
        // hides most of the small sprite, and seen square-on one of its
        // crossed quads is edge-on.
        World& world = game->insidesForTests().world;
        const Player& player = world.player();
        const glm::vec3 slant = glm::normalize(glm::vec3(-1.0f, 0.0f, -1.0f));
        world.placeAnimal(0, player.position + 0.5f * slant);
        world.setAnimalSpeed(0, 0.0f);
        game->playFrame(WindowReading::still(game->insidesForTests().width, game->insidesForTests().height));
        const glm::vec3 toAnimal = glm::normalize(world.animals()[0].place - player.position);
        world.placePlayer(player.position, std::atan2(toAnimal.x, toAnimal.z), std::asin(toAnimal.y));
        game->insidesForTests().deltaTime = 0.0f;
        const WindowReading still = WindowReading::still(game->insidesForTests().width, game->insidesForTests().height);
        game->playFrame(still);
        const std::vector<unsigned char> plain = windowPixels();
        game->react({WorldEvent{WorldEventKind::animalHit, 0}});
        game->playFrame(still);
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
        const int left = game->insidesForTests().width / 2 - side / 2,
                  bottom = game->insidesForTests().height / 2 - side / 2;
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
    ASSERT_EQ(game->insidesForTests().world.animals()[0].health < World::animalBaseHealth, true) << "the spear missed";
    const MarkPixels mark = markPixels();
    EXPECT_GT(mark.white, 40);
    EXPECT_EQ(mark.red, 0);
}

TEST_F(HitMark, AKillShowsTheRedMark) {
    game->insidesForTests().world.setAnimalHealth(0, 10);
    playUntilStruck(true);
    ASSERT_EQ(game->insidesForTests().world.kills(), 1) << "the spear did not kill";
    const MarkPixels mark = markPixels();
    EXPECT_GT(mark.red, 40);
    EXPECT_EQ(mark.white, 0);
}

TEST_F(HitMark, NoThrowNoMark) {
    playUntilStruck(false);
    EXPECT_EQ(game->insidesForTests().world.animals()[0].health, World::animalBaseHealth);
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
