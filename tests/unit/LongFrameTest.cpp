#include "app/Game.h"
#include "app/InputFlags.h"
#include "objects/Animal.h"
#include "objects/Animation.h"
#include "objects/Spear.h"
#include "world/Water.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

// A frame lasts as long as the process was away: a stopped process, a
// suspended machine, a debugger. No length may put a NaN or an infinity into
// the matrices the next frames draw with.
constexpr float frameLengths[] = {0.0f, 5.0f, 60.0f, 3600.0f};
constexpr float ordinaryFrame = 0.016f;

bool finite(const glm::mat4& matrix) {
    for (int column = 0; column < 4; ++column)
        for (int row = 0; row < 4; ++row)
            if (!std::isfinite(matrix[column][row])) return false;
    return true;
}

// Along the ground: the animals keep to it, the player's eye stands above it.
float groundDistance(const glm::mat4& model, glm::vec3 player) {
    return glm::length(glm::vec2(model[3].x - player.x, model[3].z - player.z));
}

glm::mat4 placedAt(float x, float z) {
    glm::mat4 model(1.0f);
    model[3] = glm::vec4(x, 0.0f, z, 1.0f);
    return model;
}

TEST(LongFrame, AnimalsAnywhereAroundThePlayerStayFiniteAndKeepChasing) {
    const NoiseGenerator noise;
    const glm::vec3 player(8.74f, 0.28f, 11.47f);
    // On the player, within the walking distance in every direction, and far off.
    const glm::vec2 places[] = {{8.74f, 11.47f}, {9.0f, 11.0f}, {0.0f, 20.0f}, {17.0f, 3.0f},
                                {50.0f, 50.0f},  {-40.0f, -40.0f}};
    for (const float length : frameLengths) {
        for (const glm::vec2& place : places) {
            SCOPED_TRACE(::testing::Message() << "frame " << length << " s from " << place.x << ", " << place.y);
            const float start = groundDistance(placedAt(place.x, place.y), player);
            glm::mat4 model = Animal::chaseStep(placedAt(place.x, place.y), 2.0f, length, player, noise);
            ASSERT_TRUE(finite(model));
            float distance = groundDistance(model, player);
            ASSERT_LE(distance, start + 1e-4f) << "the long frame carried the animal away";
            for (int frame = 0; frame < 600; ++frame) {
                model = Animal::chaseStep(model, 2.0f, ordinaryFrame, player, noise);
                ASSERT_TRUE(finite(model)) << "frame " << frame << " after the long one";
                const float closer = groundDistance(model, player);
                ASSERT_LE(closer, distance + 1e-4f) << "frame " << frame << " after the long one backed off";
                distance = closer;
            }
            // Ten seconds of chase bring any of them to the player.
            EXPECT_LT(distance, 0.01f + 0.1f * start);
        }
    }
}

TEST(LongFrame, BirdSpearAndWaterStayFinite) {
    for (const float length : frameLengths) {
        SCOPED_TRACE(length);
        float flapTime = 0.0f;
        EXPECT_TRUE(finite(Animation::fly(placedAt(6.0f, 13.8f), length)));
        EXPECT_TRUE(std::isfinite(Animation::flap(flapTime, length)));
        EXPECT_TRUE(finite(Spear::flown(placedAt(8.7f, 11.5f), glm::vec3(0.0f, 0.0f, -1.0f), length)));
        const float moveFactor = Water::advanceMoveFactor(0.5f, 0.03f * length);
        EXPECT_GE(moveFactor, 0.0f);
        EXPECT_LE(moveFactor, 1.0f);
    }
}

// The window shrunk to 1 by 1 puts the pointer far off its centre, and a long
// frame then moves the eye a long way.
TEST(LongFrame, CameraMatricesStayFiniteWalkingAndFlying) {
    for (const bool flying : {false, true}) {
        for (const float length : frameLengths) {
            SCOPED_TRACE(::testing::Message() << (flying ? "flying " : "walking ") << length << " s");
            godMode = flying;
            Game game;
            CameraInput input;
            input.windowWidth = 1;
            input.windowHeight = 1;
            input.cursorX = 320.0;
            input.cursorY = 180.0;
            input.forward = true;
            input.left = true;
            game.applyCameraInput(input, length);
            EXPECT_TRUE(finite(game.view));
            EXPECT_TRUE(finite(game.projection));
            EXPECT_TRUE(std::isfinite(game.position.x) && std::isfinite(game.position.y) &&
                        std::isfinite(game.position.z));
            // Flight goes anywhere; a walk ends inside the field, however long the step.
            if (!flying) {
                EXPECT_GE(game.position.x, 0.2f);
                EXPECT_LE(game.position.x, game.maxX);
                EXPECT_GE(game.position.z, 0.2f);
                EXPECT_LE(game.position.z, game.maxZ);
            }
        }
    }
    godMode = false;
}

}  // namespace
