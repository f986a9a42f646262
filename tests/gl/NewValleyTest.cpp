#include "WholeGame.h"

#include "files/Settings.h"
#include "files/UsualWindow.h"
#include "renderer/Renderer.h"
#include "round/Round.h"

#include "gl/LiveObjects.h"
#include "rules/TreeSlots.h"

#include <gtest/gtest.h>
#include <glm/gtc/constants.hpp>

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <vector>

namespace {

constexpr std::uint32_t newSeed = 48213;

// A round and the renderer that draws it, on the shared hidden window, drawn
// as the game draws a frame: the round held still, the fire and the water
// going on by the frame's seconds.
class DrawnRound {
public:
    explicit DrawnRound(const Valley& valley, bool threatMarks = true)
        : round(valley, Difficulty::normal), renderer(round.world(), width, height) {
        renderer.useStyle({1.0f, 1.0f, threatMarks});
        // As the game's start-up leaves the context.
        glEnable(GL_DEPTH_TEST);
        glEnable(GL_BLEND);
        glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    }

    std::vector<unsigned char> frameFrom(glm::vec3 eye, float pitch, float seconds, float yaw = 0.0f) {
        round.placePlayer(eye, yaw, pitch);
        round.fitCamera(width, height, Settings().fieldOfView);
        round.wait(seconds);
        const RenderSwitches switches{false, true, true, false};
        renderer.beginFrame(switches);
        renderer.advance(seconds);
        renderer.drawFrame(round.shown(), round.camera(), switches, FrameQuality(), round.now(), [](FrameStep) {});
        std::vector<unsigned char> rgb(static_cast<size_t>(width) * height * 3);
        glPixelStorei(GL_PACK_ALIGNMENT, 1);
        glReadBuffer(GL_BACK);
        glReadPixels(0, 0, width, height, GL_RGB, GL_UNSIGNED_BYTE, rgb.data());
        return rgb;
    }
    // The next round in `valley`, its ground rebuilt as the game rebuilds it.
    void moveTo(const Valley& valley) {
        if (round.playAgain(valley, Difficulty::normal)) renderer.rebuildGround(round.world());
    }
    GroundSpot fireSpot() const { return round.world().valley().fireSpot(); }

private:
    static constexpr int width = UsualWindow::width;
    static constexpr int height = UsualWindow::height;
    Round round;
    Renderer renderer;
};

// Two frames side by side: from above the deepest water of `world`'s valley,
// looking over it, the shore, the forest and their shadows; and from a few
// steps before its fire.
std::vector<unsigned char> overview(DrawnRound& drawn, const World& world, float seconds) {
    const std::vector<glm::vec3> ground = TreeSlots::candidateVertices(world.noise());
    const glm::vec3 deepest =
        *std::min_element(ground.begin(), ground.end(), [](glm::vec3 a, glm::vec3 b) { return a.y < b.y; });
    std::vector<unsigned char> frames = drawn.frameFrom(glm::vec3(deepest.x, 2.5f, deepest.z - 3.0f), -0.6f, seconds);
    const GroundSpot fire = world.valley().fireSpot();
    const float fireGround = static_cast<float>(world.noise().groundHeight(fire.x, fire.z, 0.0));
    const glm::vec3 beforeFire(static_cast<float>(fire.x), fireGround + 1.5f, static_cast<float>(fire.z) - 0.7f);
    const std::vector<unsigned char> fireFrame = drawn.frameFrom(beforeFire, -1.1f, seconds);
    frames.insert(frames.end(), fireFrame.begin(), fireFrame.end());
    return frames;
}

// The pixels in which some channel differs by more than a fifth.
size_t changedPixels(const std::vector<unsigned char>& a, const std::vector<unsigned char>& b) {
    size_t changed = 0;
    for (size_t i = 0; i < a.size(); i += 3)
        for (size_t c = 0; c < 3; ++c)
            if (std::abs(int(a[i + c]) - int(b[i + c])) > 51) {
                ++changed;
                break;
            }
    return changed;
}

double changedShare(const std::vector<unsigned char>& a, const std::vector<unsigned char>& b) {
    return static_cast<double>(changedPixels(a, b)) / static_cast<double>(a.size() / 3);
}

class NewValley : public GlTest {
protected:
    void TearDown() override {
        GlContext::leaveAsAFrameEnds();
        GlTest::TearDown();
    }
};

// A round moved into a new valley is drawn as a round started in it draws it:
// its ground, lakes, forest, fire and the trees' kept shadow, with no GL
// object more or fewer than before.
TEST_F(NewValley, RebuiltGroundLooksAsAGameStartedInTheValley) {
    // The classic valley's shadow and lake map are kept, seen from the very
    // places the new valley is looked at from, so that what the rebuild
    // leaves is looked at again from where it was made.
    const World newValley(Valley::seeded(newSeed));
    auto moved = std::make_unique<DrawnRound>(Valley::classic());
    overview(*moved, newValley, 0.0f);
    const int before = LiveObjects::count();
    moved->moveTo(Valley::seeded(newSeed));
    EXPECT_EQ(LiveObjects::count(), before) << "GL objects left behind or lost by the rebuild";
    const std::vector<unsigned char> rebuilt = overview(*moved, newValley, 1.0f / 60.0f);
    moved.reset();

    DrawnRound startedThere(Valley::seeded(newSeed));
    overview(startedThere, newValley, 0.0f);
    const std::vector<unsigned char> started = overview(startedThere, newValley, 1.0f / 60.0f);
    // The embers' random numbers are the only difference left: a few pixels.
    EXPECT_LT(changedShare(rebuilt, started), 0.0005);
}

// The fire, burning for `seconds` in frames of a tenth, while the player
// looks down at `place` from above the ground of either valley there.
std::vector<unsigned char> fireBurntAt(DrawnRound& drawn, GroundSpot place, float seconds) {
    const float ground =
        static_cast<float>(std::max(Valley::classic().noise().groundHeight(place.x, place.z, 0.0),
                                    Valley::seeded(newSeed).noise().groundHeight(place.x, place.z, 0.0)));
    const glm::vec3 eye(static_cast<float>(place.x), ground + 1.2f, static_cast<float>(place.z) + 1.5f);
    std::vector<unsigned char> frame;
    for (float burnt = 0.0f; burnt < seconds; burnt += 0.1f)
        frame = drawn.frameFrom(eye, -0.6f, 0.1f, glm::pi<float>());
    return frame;
}

// After the move into a new valley no embers rise, and no flame stands,
// where the old valley's fire was: the place looks as in a round started in
// the new valley.
TEST_F(NewValley, NothingBurnsOnWhereTheOldFireWas) {
    // The marks of the animals, which walked on in the old valley, are left out.
    auto moved = std::make_unique<DrawnRound>(Valley::classic(), false);
    const GroundSpot oldFire = moved->fireSpot();
    fireBurntAt(*moved, oldFire, 1.0f);
    moved->moveTo(Valley::seeded(newSeed));
    const std::vector<unsigned char> rebuilt = fireBurntAt(*moved, oldFire, 2.0f);
    moved.reset();

    DrawnRound startedThere(Valley::seeded(newSeed), false);
    // As long a time in all, for the water's ripples.
    fireBurntAt(startedThere, oldFire, 1.0f);
    const std::vector<unsigned char> started = fireBurntAt(startedThere, oldFire, 2.0f);
    // A single ember there is a few pixels.
    EXPECT_LT(changedPixels(rebuilt, started), 10u);
}

}  // namespace
