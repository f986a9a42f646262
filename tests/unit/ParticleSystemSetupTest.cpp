/*
 * Checks the parts of the particle system that work without a graphics context: the range of its
 * random seed values, and that calls made before initialisation leave it empty.
 */
#include "objects/ParticleSystem.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>

namespace {

TEST(ParticleSystemSetup, RandomSeedComponentsCoverMinusTenToTen) {
    std::srand(12345);
    float lowest = 10.0f;
    float highest = -10.0f;
    for (int i = 0; i < 100000; ++i) {
        const float value = ParticleSystem::randomSeedComponent();
        lowest = std::min(lowest, value);
        highest = std::max(highest, value);
    }
    EXPECT_GE(lowest, -10.0f);
    EXPECT_LE(highest, 10.0f);
    // An even spread over 20 units puts about 500 of the 100000 draws within 0.1 of each end.
    EXPECT_LT(lowest, -9.9f);
    EXPECT_GT(highest, 9.9f);
}

TEST(ParticleSystemSetup, UpdateAndRenderBeforeInitTouchNothing) {
    // No GL context exists here, so any GL call would crash.
    ParticleSystem fire{glm::vec3(0.0f)};
    fire.updateParticles(0.016f);
    fire.advance(1.0f);
    fire.render(glm::mat4(1.0f), glm::mat4(1.0f), glm::mat4(1.0f), {0, 0});
    EXPECT_EQ(fire.count(), 0);
    EXPECT_EQ(fire.readBuffer(), 0);
}

}  // namespace
