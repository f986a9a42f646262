#include "landscape/Water.h"
#include "rules/BirdFlight.h"
#include "rules/Camera.h"
#include "rules/Creature.h"
#include "rules/Player.h"
#include "rules/SpearFlight.h"
#include "rules/Valley.h"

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

bool finite(glm::vec3 point) { return std::isfinite(point.x) && std::isfinite(point.y) && std::isfinite(point.z); }

// Along the ground: the animals keep to it, the player's eye stands above it.
float groundDistance(glm::vec3 place, glm::vec3 player) {
    return glm::length(glm::vec2(place.x - player.x, place.z - player.z));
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
    const glm::vec2 places[] = {{8.74f, 11.47f}, {9.0f, 11.0f},  {0.0f, 20.0f},
                                {17.0f, 3.0f},   {50.0f, 50.0f}, {-40.0f, -40.0f}};
    for (const float length : frameLengths) {
        for (const glm::vec2& place : places) {
            SCOPED_TRACE(::testing::Message() << "frame " << length << " s from " << place.x << ", " << place.y);
            const glm::vec3 from(place.x, 0.0f, place.y);
            const float start = groundDistance(from, player);
            glm::vec3 animal = Creature::chaseStep(from, 2.0f, length, player, noise);
            ASSERT_TRUE(finite(animal));
            float distance = groundDistance(animal, player);
            ASSERT_LE(distance, start + 1e-4f) << "the long frame carried the animal away";
            for (int frame = 0; frame < 600; ++frame) {
                animal = Creature::chaseStep(animal, 2.0f, ordinaryFrame, player, noise);
                ASSERT_TRUE(finite(animal)) << "frame " << frame << " after the long one";
                const float closer = groundDistance(animal, player);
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
        EXPECT_TRUE(finite(BirdFlight::fly(placedAt(6.0f, 13.8f), length)));
        EXPECT_TRUE(std::isfinite(BirdFlight::flap(flapTime, length)));
        EXPECT_TRUE(finite(SpearFlight::flown(placedAt(8.7f, 11.5f), glm::vec3(0.0f, 0.0f, -1.0f), length)));
        const float moveFactor = Water::advanceMoveFactor(0.5f, 0.03f * length);
        EXPECT_GE(moveFactor, 0.0f);
        EXPECT_LE(moveFactor, 1.0f);
    }
}

// The window shrunk to 1 by 1 puts the pointer far off its centre, and a long
// frame then moves the eye a long way.
TEST(LongFrame, CameraMatricesStayFiniteWalkingAndFlying) {
    const NoiseGenerator noise;
    for (const bool flying : {false, true}) {
        for (const float length : frameLengths) {
            SCOPED_TRACE(::testing::Message() << (flying ? "flying " : "walking ") << length << " s");
            Player player(noise, Valley::classic().startSpot().x, Valley::classic().startSpot().z);
            PlayerIntent controls;
            controls.godMode = flying;
            // The turn of a pointer at (320, 180) in a 1 by 1 window.
            controls.turnYaw = -0.005f * 320.0f;
            controls.turnPitch = -0.005f * 180.0f;
            controls.forward = true;
            controls.left = true;
            player.steer(controls, length, noise);
            const Camera camera = Camera::of(player, 1, 1, Camera{});
            EXPECT_TRUE(finite(camera.view));
            EXPECT_TRUE(finite(camera.projection));
            EXPECT_TRUE(finite(player.position()));
            // Flight goes anywhere; a walk ends inside the field, however long the step.
            if (!flying) {
                EXPECT_GE(player.position().x, Player::fieldEdge);
                EXPECT_LE(player.position().x, Player::maxX);
                EXPECT_GE(player.position().z, Player::fieldEdge);
                EXPECT_LE(player.position().z, Player::maxZ);
            }
        }
    }
}

}  // namespace
