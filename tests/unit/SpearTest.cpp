/*
 * Checks the spear's pose at launch and its movement per frame. The launch pose takes its place
 * from the eye and its three turning angles from the view matrix's first column; flown then moves
 * that pose along a direction, frame by frame.
 */
#include "rules/SpearFlight.h"

#include <gtest/gtest.h>
#include <glm/gtc/matrix_transform.hpp>

#include <cmath>

namespace {

glm::mat4 viewWithFirstColumn(float a0, float a1, float a2) {
    glm::mat4 view(1.0f);
    view[0] = glm::vec4(a0, a1, a2, 0.0f);
    return view;
}

void expectNear(glm::vec3 actual, glm::vec3 expected, float tolerance) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
    EXPECT_NEAR(actual.z, expected.z, tolerance);
}

TEST(SpearLaunch, StartsJustBelowTheEyeWhateverItsTurn) {
    const glm::vec3 eye(8.74f, 1.3f, 11.47f);
    const glm::mat4 launched = SpearFlight::launchPose(eye, viewWithFirstColumn(-0.9f, 0.3f, 0.7f));
    // The start lies 0.05 below the eye, 1.3 - 0.05 = 1.25, and the three angles must not shift
    // it.
    expectNear(glm::vec3(launched[3]), {8.74f, 1.25f, 11.47f}, 1e-6f);
    EXPECT_EQ(launched[3].w, 1.0f);
}

TEST(SpearLaunch, TurnsAboutXThenYThenZByTheViewsFirstColumn) {
    const float a = 0.4f;
    const float b = -0.7f;
    const glm::mat4 launched = SpearFlight::launchPose({0, 0, 0}, viewWithFirstColumn(a, b, 0.0f));
    // Rx(a) * Ry(b) applied to the x axis; the other order would leave y at 0.
    expectNear(glm::vec3(launched[0]), {std::cos(b), std::sin(a) * std::sin(b), -std::cos(a) * std::sin(b)}, 1e-6f);

    const float c = 0.6f;
    // With the first two angles at zero only the turn about z is left, taking the x axis to about
    // (0.825, 0.565, 0).
    const glm::mat4 turnedAboutZ = SpearFlight::launchPose({0, 0, 0}, viewWithFirstColumn(0, 0, c));
    expectNear(glm::vec3(turnedAboutZ[0]), {std::cos(c), std::sin(c), 0.0f}, 1e-6f);
}

TEST(SpearPath, CoversTwentyUnitsInTenSecondsAlongItsDirection) {
    const glm::mat4 launched = SpearFlight::launchPose({5, 1, 5}, viewWithFirstColumn(1, 0.5f, -1));
    const glm::vec3 direction = glm::normalize(glm::vec3(1.0f, -2.0f, 2.0f));
    glm::mat4 model = launched;
    // 1000 frames of 0.01 s make 10 s, which at 2 units a second is 20 units. The rounding of that
    // many float additions is why the tolerance below is wider than at launch.
    for (int frame = 0; frame < 1000; ++frame) model = SpearFlight::flown(model, direction, 0.01f);

    const glm::vec3 travelled = glm::vec3(model[3]) - glm::vec3(launched[3]);
    expectNear(travelled, direction * 20.0f, 1e-3f);
    // The flight moves the spear through the world; its turn stays as launched.
    for (int column = 0; column < 3; ++column) EXPECT_EQ(model[column], launched[column]);
}

TEST(SpearPath, StaysPutWithoutADirection) {
    const glm::mat4 resting = glm::translate(glm::mat4(1.0f), glm::vec3(8.73f, 1.0f, 11.46f));
    // The comparison is exact: normalising the zero direction inside flown would give NaN and fail
    // here.
    EXPECT_EQ(SpearFlight::flown(resting, glm::vec3(0.0f), 0.5f), resting);
}

}  // namespace
