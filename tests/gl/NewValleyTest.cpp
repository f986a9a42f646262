#include "WholeGame.h"

#include "app/WindowReading.h"
#include "gl/LiveObjects.h"
#include "rules/TreeSlots.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <vector>

namespace {

constexpr std::uint32_t newSeed = 48213;

std::vector<unsigned char> frameFrom(Game& game, glm::vec3 eye, float pitch, float seconds) {
    game.placePlayer(eye, 0.0f, pitch);
    game.insidesForTests().controls.frameTime += seconds;
    game.insidesForTests().deltaTime = seconds;
    const int width = game.insidesForTests().width;
    const int height = game.insidesForTests().height;
    game.playFrame(WindowReading::still(width, height));
    std::vector<unsigned char> rgb(static_cast<size_t>(width) * height * 3);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadBuffer(GL_BACK);
    glReadPixels(0, 0, width, height, GL_RGB, GL_UNSIGNED_BYTE, rgb.data());
    return rgb;
}

// Two frames side by side: from above the deepest water of the valley, looking
// over it, the shore, the forest and their shadows; and from a few steps
// before the fire.
std::vector<unsigned char> overview(Game& game, float seconds) {
    game.switches().godMode = true;
    game.switches().shadows = true;
    const World& world = game.insidesForTests().world;
    const std::vector<glm::vec3> ground = TreeSlots::candidateVertices(world.noise());
    const glm::vec3 deepest =
        *std::min_element(ground.begin(), ground.end(), [](glm::vec3 a, glm::vec3 b) { return a.y < b.y; });
    std::vector<unsigned char> frames = frameFrom(game, glm::vec3(deepest.x, 2.5f, deepest.z - 3.0f), -0.6f, seconds);
    const GroundSpot fire = world.valley().fireSpot();
    const float fireGround = static_cast<float>(world.noise().groundHeight(fire.x, fire.z, 0.0));
    const glm::vec3 beforeFire(static_cast<float>(fire.x), fireGround + 1.5f, static_cast<float>(fire.z) - 0.7f);
    const std::vector<unsigned char> fireFrame = frameFrom(game, beforeFire, -1.1f, seconds);
    frames.insert(frames.end(), fireFrame.begin(), fireFrame.end());
    return frames;
}

// The share of pixels in which some channel differs by more than a fifth.
double changedShare(const std::vector<unsigned char>& a, const std::vector<unsigned char>& b) {
    size_t changed = 0;
    for (size_t i = 0; i < a.size(); i += 3)
        for (size_t c = 0; c < 3; ++c)
            if (std::abs(int(a[i + c]) - int(b[i + c])) > 51) {
                ++changed;
                break;
            }
    return static_cast<double>(changed) / static_cast<double>(a.size() / 3);
}

class NewValley : public WholeGameTest {};

// A round moved into a new valley is drawn as a game started in it draws it:
// its ground, lakes, forest, fire and the trees' kept shadow, with no GL
// object more or fewer than before.
TEST_F(NewValley, RebuiltGroundLooksAsAGameStartedInTheValley) {
    overview(*game, 0.0f);  // the classic valley's shadow and lake map are kept
    const int before = LiveObjects::count();
    World& world = game->insidesForTests().world;
    world.newRound(Valley::seeded(newSeed), Difficulty::normal);
    game->insidesForTests().renderer->rebuildGround(world);
    EXPECT_EQ(LiveObjects::count(), before) << "GL objects left behind or lost by the rebuild";
    const std::vector<unsigned char> rebuilt = overview(*game, 1.0f / 60.0f);

    Settings seeded;
    seeded.valley = {ValleyChoice::Kind::seeded, newSeed};
    auto startedThere = std::make_unique<Game>(seeded);
    startedThere->useWindow(GlContext::window());
    startedThere->buildRenderer();
    overview(*startedThere, 0.0f);
    const std::vector<unsigned char> started = overview(*startedThere, 1.0f / 60.0f);
    // The embers' random numbers are the only difference left: a few pixels.
    EXPECT_LT(changedShare(rebuilt, started), 0.0005);
}

}  // namespace
