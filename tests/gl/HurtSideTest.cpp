#include "WholeGame.h"

#include <cstddef>
#include <vector>

namespace {

// A bear standing at the player's side bites: the red of the hurt is
// stronger on the window's edge towards it.
class HurtSide : public WholeGameTest {
protected:
    struct Edges {
        long left = 0;
        long right = 0;
    };

    // How much redder each tenth of the window at its sides grew from the
    // frame before the bite to the frame of it, with a bear at `side`
    // (+1 the player's right, -1 the left).
    Edges rednessGained(float side) {
        Game::InsidesForTests in = game->insidesForTests();
        const Player& player = in.world.player();
        for (std::size_t i = 0; i < in.world.animals().size(); ++i) {
            in.world.setAnimalSpeed(i, 0.0f);
            in.world.placeAnimal(i, player.position + glm::vec3(60.0f, 0.0f, 60.0f));
        }
        in.controls.frameTime += 5.0;
        in.deltaTime = 0.0f;
        game->playFrame(WindowReading::still(in.width, in.height));
        const std::vector<unsigned char> before = windowPixels();
        const glm::vec3 ahead = glm::normalize(glm::vec3(player.gaze().x, 0.0f, player.gaze().z));
        const glm::vec3 right = glm::cross(ahead, glm::vec3(0.0f, 1.0f, 0.0f));
        in.world.placeAnimal(0, player.position + 0.1f * side * right);
        in.deltaTime = 0.05f;
        game->playFrame(WindowReading::still(in.width, in.height));
        const std::vector<unsigned char> bitten = windowPixels();
        Edges gained;
        const int band = in.width / 10;
        for (int y = 0; y < in.height; ++y) {
            for (int x = 0; x < in.width; ++x) {
                if (x >= band && x < in.width - band) continue;
                const std::size_t at = (static_cast<std::size_t>(y) * in.width + x) * 3;
                const long red = long(bitten[at]) - long(before[at]) - (long(bitten[at + 1]) - long(before[at + 1]));
                (x < band ? gained.left : gained.right) += red;
            }
        }
        return gained;
    }

    std::vector<unsigned char> windowPixels() {
        const int width = game->insidesForTests().width, height = game->insidesForTests().height;
        std::vector<unsigned char> rgb(static_cast<std::size_t>(width) * height * 3);
        glBindFramebuffer(GL_FRAMEBUFFER, 0);
        glPixelStorei(GL_PACK_ALIGNMENT, 1);
        glReadPixels(0, 0, width, height, GL_RGB, GL_UNSIGNED_BYTE, rgb.data());
        return rgb;
    }
};

TEST_F(HurtSide, TheTintIsStrongerOnTheBearsSide) {
    const Edges fromRight = rednessGained(1.0f);
    ASSERT_LT(game->insidesForTests().world.player().health, 1.0f) << "the bear did not bite";
    EXPECT_GT(fromRight.right, 2 * fromRight.left)
        << "bear on the right: " << fromRight.left << " left, " << fromRight.right << " right";
    game = std::make_unique<Game>();
    game->useWindow(GlContext::window());
    game->buildRenderer();
    const Edges fromLeft = rednessGained(-1.0f);
    EXPECT_GT(fromLeft.left, 2 * fromLeft.right)
        << "bear on the left: " << fromLeft.left << " left, " << fromLeft.right << " right";
}

}  // namespace
