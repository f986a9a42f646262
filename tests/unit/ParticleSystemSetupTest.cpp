/*
 * Covers the part of the particle system that works without a GL context: storing the generator's
 * settings, drawing random seed components, and staying idle until it is initialised.
 */
#include "objects/ParticleSystem.h"

#include <gtest/gtest.h>
#include <glm/gtc/matrix_transform.hpp>

#include <algorithm>
#include <cstdlib>

namespace {

TEST(ParticleSystemSetup, GeneratorPropertiesStoreRangesAndTheEmission) {
    ParticleSystem fire;
    fire.setGeneratorProperties({7.59f, 0.19f, 15.72f}, {0.01f, 0.02f, 0.0f}, {0.05f, 0.05f, 0.05f},
                                {0.0f, 0.04f, 0.0f}, {1.0f, 0.8f, 0.3f}, 0.8f, 2.0f, 0.05f);
    EXPECT_EQ(fire.genPosition, glm::vec3(7.59f, 0.19f, 15.72f));
    EXPECT_EQ(fire.genVelocityMin, glm::vec3(0.01f, 0.02f, 0.0f));
    // The maximum is stored as a distance from the minimum. The expected values repeat that
    // subtraction in float, so both sides round alike and can be compared exactly.
    EXPECT_EQ(fire.genVelocityRange, glm::vec3(0.05f - 0.01f, 0.05f - 0.02f, 0.05f));
    EXPECT_EQ(fire.genGravityVector, glm::vec3(0.0f, 0.04f, 0.0f));
    EXPECT_EQ(fire.genColor, glm::vec3(1.0f, 0.8f, 0.3f));
    EXPECT_FLOAT_EQ(fire.genLifeMin, 0.8f);
    EXPECT_FLOAT_EQ(fire.genLifeRange, 2.0f - 0.8f);
    EXPECT_FLOAT_EQ(fire.genSize, 0.05f);
    EXPECT_EQ(fire.numToGenerate, 10);
}

TEST(ParticleSystemSetup, RandomSeedComponentsCoverMinusTenToTen) {
    // A fixed seed makes the std::rand sequence repeat from run to run with the same C library.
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
    // For an even spread, the last 0.1 at each end is 1/200 of the range, so about 500 of the
    // 100000 draws should land there.
    EXPECT_LT(lowest, -9.9f);
    EXPECT_GT(highest, 9.9f);
}

TEST(ParticleSystemSetup, UpdateAndRenderBeforeInitTouchNothing) {
    // No GL context exists here, so any GL call would crash.
    ParticleSystem fire;
    // The times are positive, so a zero step cannot be what keeps these calls idle.
    fire.updateParticles(0.016f);
    fire.advance(1.0f);
    fire.renderParticles();
    EXPECT_EQ(fire.numParticles, 0);
    EXPECT_EQ(fire.currentReadBuffer, 0);
}

}  // namespace
