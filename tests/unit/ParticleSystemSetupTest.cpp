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
    EXPECT_EQ(fire.genVelocityRange, glm::vec3(0.05f - 0.01f, 0.05f - 0.02f, 0.05f));
    EXPECT_EQ(fire.genGravityVector, glm::vec3(0.0f, 0.04f, 0.0f));
    EXPECT_EQ(fire.genColor, glm::vec3(1.0f, 0.8f, 0.3f));
    EXPECT_FLOAT_EQ(fire.genLifeMin, 0.8f);
    EXPECT_FLOAT_EQ(fire.genLifeRange, 2.0f - 0.8f);
    EXPECT_FLOAT_EQ(fire.genSize, 0.05f);
    EXPECT_EQ(fire.numToGenerate, 10);
}

// The billboard must face the camera whatever way the game's up vector points.
TEST(ParticleSystemSetup, QuadAxesAreUnitAndSquareToTheView) {
    const glm::mat4 projection = glm::perspective(30.0f, 16.0f / 9.0f, 0.01f, 100.0f);
    const glm::vec3 eye(8.74f, 0.28f, 11.47f);
    const glm::vec3 targets[] = {{8.74f, 0.28f, 12.47f}, {7.62f, 0.19f, 15.75f}, {9.0f, -3.0f, 10.0f}};
    const glm::vec3 ups[] = {{0.0f, -1.0f, 0.0f}, {0.0f, 1.0f, 0.0f}};
    for (const glm::vec3& target : targets) {
        for (const glm::vec3& up : ups) {
            ParticleSystem fire;
            fire.setMatrices(&projection, eye, target, up);
            const glm::vec3 forward = glm::normalize(target - eye);
            EXPECT_EQ(fire.projectionMatrix, projection);
            EXPECT_EQ(fire.viewMatrix, glm::lookAt(eye, target, up));
            EXPECT_NEAR(glm::length(fire.quad1), 1.0f, 1e-6f);
            EXPECT_NEAR(glm::length(fire.quad2), 1.0f, 1e-6f);
            EXPECT_NEAR(glm::dot(fire.quad1, forward), 0.0f, 1e-6f);
            EXPECT_NEAR(glm::dot(fire.quad2, forward), 0.0f, 1e-6f);
            EXPECT_NEAR(glm::dot(fire.quad1, fire.quad2), 0.0f, 1e-6f);
            EXPECT_NEAR(glm::dot(fire.quad1, up), 0.0f, 1e-6f) << "the first axis is horizontal";
        }
    }
}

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
    EXPECT_LT(lowest, -9.9f);
    EXPECT_GT(highest, 9.9f);
}

TEST(ParticleSystemSetup, UpdateAndRenderBeforeInitTouchNothing) {
    // No GL context exists here, so any GL call would crash.
    ParticleSystem fire;
    fire.updateParticles(0.016f);
    fire.advance(1.0f);
    fire.renderParticles();
    EXPECT_EQ(fire.numParticles, 0);
    EXPECT_EQ(fire.currentReadBuffer, 0);
}

}  // namespace
