/*
 * Checks the bird's wing beat, its wing mesh and its circular flight as plain arithmetic, with no
 * GL context. The flap call advances a counter passed by reference, while the flight call returns
 * a new pose from the old one. The tests therefore play many frames by feeding each result into
 * the next call.
 */
#include "rules/BirdFlight.h"

#include <gtest/gtest.h>
#include <glm/gtc/matrix_transform.hpp>

#include <cmath>

namespace {

// The counter runs at 100 units a second, so 0.6 s from 0 gives 60. The wing height is what the
// call returns, the last field what it leaves in the counter.
struct FlapCase {
    const char* what;
    float flapTime;
    float seconds;
    float wingHeight;
    float flapTimeAfter;
};

// The height follows the counter after it has advanced: 49 + 0.5 is still up, 40 + 10 is down.
// Past 100 the counter restarts at 0 and drops the remainder, but that frame still returns the
// down height: 95 + 10 = 105 gives -0.8 and leaves 0.
TEST(AnimationFlap, WingsUpForTheFirstHalfOfEachBeat) {
    const FlapCase cases[] = {
        {"0.6 s from the start", 0.0f, 0.6f, -0.8f, 60.0f},
        {"95 plus 0.1 s wraps after the frame", 95.0f, 0.1f, -0.8f, 0.0f},
        {"zero frame in the first half", 30.0f, 0.0f, 0.8f, 30.0f},
        {"zero frame in the second half", 60.0f, 0.0f, -0.8f, 60.0f},
        {"just below half", 49.0f, 0.005f, 0.8f, 49.5f},
        {"exactly half is down", 40.0f, 0.1f, -0.8f, 50.0f},
        {"exactly 100 does not wrap yet", 90.0f, 0.1f, -0.8f, 100.0f},
        {"a long frame wraps to zero", 10.0f, 3.0f, -0.8f, 0.0f},
    };
    for (const FlapCase& c : cases) {
        float flapTime = c.flapTime;
        EXPECT_EQ(BirdFlight::flap(flapTime, c.seconds), c.wingHeight) << c.what;
        EXPECT_FLOAT_EQ(flapTime, c.flapTimeAfter) << c.what;
    }
}

TEST(AnimationFlap, OneBeatLastsJustOverASecond) {
    float flapTime = 0.0f;
    const float frame = 0.01f;
    int upFrames = 0;
    int frames = 0;
    // The counter starts at the very value that ends the loop, so one frame has to run first.
    // Steps of one unit wrap at 101, hence 1.01 s; units 1 to 49 are up, hence 0.49 s, with one
    // frame of slack for rounding at 50.
    do {
        if (BirdFlight::flap(flapTime, frame) > 0.0f) ++upFrames;
        ++frames;
    } while (flapTime != 0.0f);
    EXPECT_NEAR(frames * frame, 1.01f, 1e-4f);
    EXPECT_NEAR(upFrames * frame, 0.49f, 0.011f);
}

TEST(AnimationMesh, OnlyTheWingTipsMove) {
    const std::array<glm::vec3, 12> flat = BirdFlight::wingPositions(0.75f);
    const std::array<glm::vec3, 12> up = BirdFlight::wingPositions(1.55f);
    EXPECT_EQ(flat[0], glm::vec3(-1.0f, -0.2f, 0.0f));
    EXPECT_EQ(flat[2], glm::vec3(1.0f, 0.75f, 0.0f));
    for (size_t v = 0; v < flat.size(); ++v) {
        // These four vertices are the ones at z = 2 or -2, and their y is the height passed in.
        const bool tip = v == 5 || v == 6 || v == 9 || v == 10;
        EXPECT_EQ(up[v].y, tip ? 1.55f : flat[v].y) << "vertex " << v;
        EXPECT_EQ(up[v].x, flat[v].x) << "vertex " << v;
        EXPECT_EQ(up[v].z, flat[v].z) << "vertex " << v;
        if (tip) {
            EXPECT_EQ(std::abs(flat[v].z), 2.0f) << "vertex " << v;
            EXPECT_EQ(flat[v].y, 0.75f) << "vertex " << v;
        }
    }
}

// The bird as the world places it: a tenth of its mesh size, at (6, 1, 13.8).
glm::mat4 startingBird() {
    glm::mat4 model = glm::scale(glm::mat4(1.0f), glm::vec3(0.1f));
    // Column 3 is the translation; written after the scaling, it is not shrunk with the mesh.
    model[3] = glm::vec4(6.0f, 1.0f, 13.8f, 1.0f);
    return model;
}

TEST(AnimationFlight, StartsAtATenthOfItsSizeAboveTheField) { EXPECT_EQ(BirdFlight().pose, startingBird()); }

glm::mat4 flyFor(glm::mat4 model, double seconds, int frames) {
    const float step = static_cast<float>(seconds / frames);
    for (int k = 0; k < frames; ++k) model = BirdFlight::fly(model, step);
    return model;
}

// One radian a second: a quarter turn shifts the bird by one radius along both x and z, and a half
// turn puts it a full diameter, 2, away.
TEST(AnimationFlight, CirclesClockwiseWithRadiusOne) {
    const glm::vec3 start(6.0f, 1.0f, 13.8f);
    const glm::mat4 quarter = flyFor(startingBird(), M_PI / 2, 2000);
    const glm::vec3 q(quarter[3]);
    EXPECT_NEAR(q.x - start.x, 1.0f, 2e-3f);
    EXPECT_NEAR(q.y, start.y, 1e-5f);
    EXPECT_NEAR(q.z - start.z, 1.0f, 2e-3f);
    const glm::mat4 half = flyFor(startingBird(), M_PI, 2000);
    EXPECT_NEAR(glm::distance(glm::vec3(half[3]), start), 2.0f, 2e-3f);
}

TEST(AnimationFlight, BackAtItsStartAfterTwoPiSeconds) {
    const glm::mat4 start = startingBird();
    // Seven frames turn it about 51 degrees at a time, yet the pose must close as it does with
    // short frames.
    for (int frames : {7, 100, 6283}) {
        const glm::mat4 end = flyFor(start, 2 * M_PI, frames);
        for (int c = 0; c < 4; ++c)
            for (int r = 0; r < 4; ++r)
                EXPECT_NEAR(end[c][r], start[c][r], 1e-3f) << frames << " frames, [" << c << "][" << r << "]";
    }
}

TEST(AnimationFlight, ZeroFrameStaysPut) { EXPECT_EQ(BirdFlight::fly(startingBird(), 0.0f), startingBird()); }

}  // namespace
