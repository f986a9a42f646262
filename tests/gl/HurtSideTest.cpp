#include "PlayedGame.h"

#include <cstddef>
#include <vector>

namespace {

// A bear standing at the player's side bites: the red of the hurt is
// stronger on the window's edge towards it.
class HurtSide : public PlayedGame {
protected:
    struct Edges {
        long left = 0;
        long right = 0;
    };

    // How much redder each tenth of the window at its sides grew from the
    // frame before the bite to the frame of it, with a bear at `side`
    // (+1 the player's right, -1 the left).
    Edges rednessGained(float side) {
        const World& world = game->round().world();
        const Player& player = world.player();
        const glm::vec3 ahead = glm::normalize(glm::vec3(player.gaze().x, 0.0f, player.gaze().z));
        const glm::vec3 right = glm::cross(ahead, glm::vec3(0.0f, 1.0f, 0.0f));
        // The player steps up beside the first bear, at the height a step
        // gives them there: the frame before the bite sees what the bite's
        // frame sees, but for the red.
        const glm::vec3 bear = world.animals()[0].place;
        glm::vec3 beside = bear - 0.1f * side * right;
        beside.y = bear.y;
        game->placePlayer(beside, player.horizontalAngle(), player.verticalAngle());
        frame(0.0f);
        const std::vector<unsigned char> before = windowPixels();
        frame(0.05f);
        const std::vector<unsigned char> bitten = windowPixels();
        Edges gained;
        const int width = this->width();
        const int band = width / 10;
        for (int y = 0; y < height(); ++y) {
            for (int x = 0; x < width; ++x) {
                if (x >= band && x < width - band) continue;
                const std::size_t at = (static_cast<std::size_t>(y) * width + x) * 3;
                const long red = long(bitten[at]) - long(before[at]) - (long(bitten[at + 1]) - long(before[at + 1]));
                (x < band ? gained.left : gained.right) += red;
            }
        }
        return gained;
    }

    std::vector<unsigned char> windowPixels() {
        const int width = this->width(), height = this->height();
        std::vector<unsigned char> rgb(static_cast<std::size_t>(width) * height * 3);
        glBindFramebuffer(GL_FRAMEBUFFER, 0);
        glPixelStorei(GL_PACK_ALIGNMENT, 1);
        glReadPixels(0, 0, width, height, GL_RGB, GL_UNSIGNED_BYTE, rgb.data());
        return rgb;
    }
};

TEST_F(HurtSide, TheTintIsStrongerOnTheBearsSide) {
    const Edges fromRight = rednessGained(1.0f);
    ASSERT_LT(game->round().world().player().health(), 1.0f) << "the bear did not bite";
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
