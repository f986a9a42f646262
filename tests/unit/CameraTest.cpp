#include "InputFlagsSnapshot.h"

#include "app/Game.h"
#include "app/InputFlags.h"

#include <glm/gtc/matrix_transform.hpp>
#include <gtest/gtest.h>

#include <cmath>

namespace {

constexpr float halfPi = 1.5707963f;

// A default Game with no window: the camera rules run on what a poll would
// give, from and back to the flags of a fresh process.
class Camera : public ::testing::Test {
protected:
    void SetUp() override { startingFlags.restore(); }
    void TearDown() override { startingFlags.restore(); }

    // The cursor at the window centre: no turn.
    static CameraInput still(int width = 1280, int height = 720) {
        return CameraInput::still(width, height);
    }

    // Stands the player at (x, y, z) looking along yaw with a level gaze.
    void place(float x, float y, float z, float yaw) {
        game.position = {x, y, z};
        game.horizontalAngle = yaw;
        game.verticalAngle = 0.0f;
    }

    float groundAt(float x, float z) const {
        return static_cast<float>(game.noise.groundHeight(x, z, scene::eyeHeight));
    }

    Game game;
};

TEST_F(Camera, ConstructorComputesTheStartDefaults) {
    EXPECT_FLOAT_EQ(game.position.y, 0.27984771f);
    EXPECT_FLOAT_EQ(game.firePosition.y, static_cast<float>(0.0928004289 * 2.0));
    EXPECT_EQ(game.lightView, glm::lookAt(glm::vec3(-4, 8, -2), glm::vec3(0), glm::vec3(0, 1, 0)));
    EXPECT_NEAR(game.lightProjection[0][0], -0.6571312f, 1e-6);
    EXPECT_NEAR(game.lightProjection[1][1], -1.1682333f, 1e-6);
    EXPECT_NEAR(game.lightProjection[2][2], -1.0010005f, 1e-6);
    EXPECT_NEAR(game.lightProjection[3][2], -0.020010004f, 1e-8);
    EXPECT_EQ(game.lightProjection[2][3], -1.0f);
    EXPECT_EQ(game.models[7], glm::mat4(1.0f));
    EXPECT_EQ(game.quit, 0);
}

TEST_F(Camera, ProjectionKeepsItsNegativeScales) {
    game.applyCameraInput(still(), 0.0f);
    const glm::mat4& p = game.projection;
    EXPECT_NEAR(p[0][0], -0.6571312f, 1e-6);
    EXPECT_NEAR(p[1][1], -1.1682333f, 1e-6);
    EXPECT_NEAR(p[2][2], -1.002002f, 1e-6);
    EXPECT_NEAR(p[3][2], -0.02002002f, 1e-8);
    EXPECT_EQ(p[2][3], -1.0f);
    for (int column = 0; column < 4; ++column) {
        for (int row = 0; row < 4; ++row) {
            const bool used = column == row ? column != 3 : (column == 2 && row == 3) || (column == 3 && row == 2);
            if (!used) {
                EXPECT_EQ(p[column][row], 0.0f) << column << "," << row;
            }
        }
    }
}

TEST_F(Camera, ProjectionFollowsTheWindowAspect) {
    game.applyCameraInput(still(800, 800), 0.0f);
    EXPECT_NEAR(game.projection[0][0], -1.1682333f, 1e-6);
    EXPECT_EQ(game.width, 800);
    EXPECT_EQ(game.height, 800);
}

TEST_F(Camera, MinimisedWindowKeepsTheLastProjection) {
    game.applyCameraInput(still(), 0.0f);
    const glm::mat4 before = game.projection;
    game.applyCameraInput(still(0, 0), 0.0f);
    EXPECT_EQ(game.projection, before);
}

TEST_F(Camera, LevelGazeHasUpPointingDown) {
    game.applyCameraInput(still(), 0.0f);
    EXPECT_NEAR(game.up.x, 0.0f, 1e-6);
    EXPECT_NEAR(game.up.y, -1.0f, 1e-6);
    EXPECT_NEAR(game.up.z, 0.0f, 1e-6);
    // Yaw 3.14 looks along -z; the strafe vector points to the player's left.
    EXPECT_NEAR(game.direction.z, -1.0f, 1e-5);
    EXPECT_NEAR(game.side.x, -1.0f, 1e-5);
    EXPECT_EQ(game.lookTarget, game.position + game.direction);
    EXPECT_EQ(game.view, glm::lookAt(game.position, game.lookTarget, game.up));
}

TEST_F(Camera, CursorOffsetTurnsTheView) {
    CameraInput input = still();
    input.cursorX = 740;  // 100 pixels right: turn right, yaw down
    input.cursorY = 310;  // 50 pixels up: look up
    game.applyCameraInput(input, 0.0f);
    EXPECT_FLOAT_EQ(game.horizontalAngle, 3.14f - 0.5f);
    EXPECT_FLOAT_EQ(game.verticalAngle, 0.25f);
    EXPECT_EQ(game.cursorX, 740.0);
    EXPECT_EQ(game.cursorY, 310.0);
}

TEST_F(Camera, OddWindowCentreIsTruncated) {
    CameraInput input = still(801, 601);
    input.cursorX = 400;
    input.cursorY = 300;
    game.applyCameraInput(input, 0.0f);
    EXPECT_FLOAT_EQ(game.horizontalAngle, 3.14f);
    EXPECT_FLOAT_EQ(game.verticalAngle, 0.0f);
}

TEST_F(Camera, PitchIsLimitedWhileWalkingOnly) {
    struct PitchCase {
        bool flying;
        double cursorY;
        float expected;
    };
    const PitchCase cases[] = {
        {false, 360 - 1000, 1.2f}, {false, 360 + 1000, -1.2f}, {false, 360 - 200, 1.0f},
        {true, 360 - 1000, 5.0f},  {true, 360 + 1000, -5.0f},
    };
    for (const PitchCase& c : cases) {
        godMode = c.flying;
        game.verticalAngle = 0.0f;
        CameraInput input = still();
        input.cursorY = c.cursorY;
        game.applyCameraInput(input, 0.0f);
        EXPECT_FLOAT_EQ(game.verticalAngle, c.expected) << (c.flying ? "flying " : "walking ") << c.cursorY;
        EXPECT_FLOAT_EQ(game.moveSpeed, c.flying ? 2.0f : 0.8f);
    }
}

TEST_F(Camera, FlightRollsOverSmoothlyPastAQuarterTurn) {
    godMode = true;
    game.verticalAngle = 2.0f;
    game.applyCameraInput(still(), 0.0f);
    EXPECT_NEAR(glm::length(game.up), 1.0f, 1e-5);
    EXPECT_GT(game.up.y, 0.0f);
}

TEST_F(Camera, WalkingFollowsTheGround) {
    place(10.0f, 3.0f, 10.0f, halfPi);  // looking along +x
    CameraInput input = still();
    input.forward = true;
    game.applyCameraInput(input, 0.5f);
    EXPECT_NEAR(game.position.x, 10.4f, 1e-4);
    EXPECT_NEAR(game.position.z, 10.0f, 1e-4);
    EXPECT_FLOAT_EQ(game.position.y, groundAt(game.position.x, game.position.z));
}

TEST_F(Camera, StrafeKeysMoveSideways) {
    place(10.0f, 0.0f, 10.0f, 3.14f);  // looking along -z, left is -x
    CameraInput input = still();
    input.left = true;
    game.applyCameraInput(input, 1.0f);
    EXPECT_NEAR(game.position.x, 10.0f - 0.8f, 1e-3);
    input.left = false;
    input.right = true;
    game.applyCameraInput(input, 2.0f);
    EXPECT_NEAR(game.position.x, 10.0f + 0.8f, 1e-3);
}

TEST_F(Camera, EdgeStopsTheWalkerWithTheHeightOfTheOvershoot) {
    place(24.9f, 0.0f, 10.0f, halfPi);
    CameraInput input = still();
    input.forward = true;
    game.applyCameraInput(input, 1.25f);  // 1.0 along +x: to 25.9 before the clamp
    EXPECT_EQ(game.position.x, 25.0f);
    const float overshootGround = groundAt(24.9f + 1.0f, 10.0f);
    ASSERT_GT(std::abs(overshootGround - groundAt(25.0f, 10.0f)), 0.1f);
    EXPECT_NEAR(game.position.y, overshootGround, 1e-3);
}

TEST_F(Camera, LowerEdgesHoldAtPointTwo) {
    place(0.5f, 0.0f, 0.5f, 3.14f + halfPi / 2.0f);  // towards -x and -z
    CameraInput input = still();
    input.forward = true;
    game.applyCameraInput(input, 5.0f);
    EXPECT_FLOAT_EQ(game.position.x, 0.2f);
    EXPECT_FLOAT_EQ(game.position.z, 0.2f);
}

TEST_F(Camera, EyeNeverSinksBelowTheFloorOfHollows) {
    place(16.5f, 5.0f, 14.9f, 0.0f);  // along +z into the hollow at (16.5, 15)
    const float lowestEye = static_cast<float>(scene::lowestEye);
    ASSERT_LT(groundAt(16.5f, 15.0f), lowestEye);
    CameraInput input = still();
    input.forward = true;
    game.applyCameraInput(input, 0.125f);
    EXPECT_NEAR(game.position.z, 15.0f, 1e-4);
    EXPECT_EQ(game.position.y, lowestEye);
}

TEST_F(Camera, ForwardAndBackTogetherCancelAndSettle) {
    place(10.0f, 9.0f, 10.0f, 1.0f);
    CameraInput input = still();
    input.forward = true;
    input.back = true;
    game.applyCameraInput(input, 0.5f);
    EXPECT_NEAR(game.position.x, 10.0f, 1e-5);
    EXPECT_NEAR(game.position.z, 10.0f, 1e-5);
    EXPECT_FLOAT_EQ(game.position.y, groundAt(game.position.x, game.position.z));
}

TEST_F(Camera, StandingStillKeepsTheEyeHeight) {
    place(10.0f, 9.0f, 10.0f, 1.0f);
    game.applyCameraInput(still(), 0.5f);
    EXPECT_EQ(game.position.y, 9.0f);
}

TEST_F(Camera, FlightMovesInAllThreeAxesWithoutBounds) {
    godMode = true;
    place(24.0f, 5.0f, 1.0f, 0.3f);
    game.verticalAngle = 0.5f;
    const glm::vec3 gaze{std::cos(0.5f) * std::sin(0.3f), std::sin(0.5f), std::cos(0.5f) * std::cos(0.3f)};
    const glm::vec3 side{std::sin(0.3f + 1.57f), 0.0f, std::cos(0.3f + 1.57f)};
    CameraInput input = still();
    input.forward = true;
    game.applyCameraInput(input, 3.0f);
    glm::vec3 expected = glm::vec3(24.0f, 5.0f, 1.0f) + gaze * 6.0f;
    EXPECT_NEAR(game.position.x, expected.x, 1e-4);
    EXPECT_NEAR(game.position.y, expected.y, 1e-4);
    EXPECT_NEAR(game.position.z, expected.z, 1e-4);
    EXPECT_GT(game.position.x, 25.0f);

    input.forward = false;
    input.back = true;
    input.right = true;
    game.applyCameraInput(input, 1.0f);
    expected += -gaze * 2.0f - side * 2.0f;
    EXPECT_NEAR(game.position.x, expected.x, 1e-4);
    EXPECT_NEAR(game.position.y, expected.y, 1e-4);
    EXPECT_NEAR(game.position.z, expected.z, 1e-4);
}

TEST_F(Camera, LeavingFlightDropsToTheGroundOnlyWithTheNextStep) {
    place(10.0f, 8.0f, 10.0f, 0.0f);
    game.applyCameraInput(still(), 0.1f);
    EXPECT_EQ(game.position.y, 8.0f);
    CameraInput input = still();
    input.forward = true;
    game.applyCameraInput(input, 0.1f);
    EXPECT_FLOAT_EQ(game.position.y, groundAt(game.position.x, game.position.z));
}

TEST_F(Camera, AnEscapeTapBetweenTwoFramesOrACloseRequestQuitsAtTheNextFrame) {
    // Press and release both arrive in one event poll: nothing is down any more.
    Game::keyCallback(nullptr, GLFW_KEY_ESCAPE, 0, GLFW_PRESS, 0);
    Game::keyCallback(nullptr, GLFW_KEY_ESCAPE, 0, GLFW_RELEASE, 0);
    game.applyCameraInput(still(), 0.0f);
    EXPECT_EQ(game.quit, 1);

    // The press was taken by that frame; a lone release or repeat is no press.
    game.quit = 0;
    Game::keyCallback(nullptr, GLFW_KEY_ESCAPE, 0, GLFW_RELEASE, 0);
    Game::keyCallback(nullptr, GLFW_KEY_ESCAPE, 0, GLFW_REPEAT, 0);
    game.applyCameraInput(still(), 0.0f);
    EXPECT_EQ(game.quit, 0);

    CameraInput input = still();
    input.closeRequested = true;
    game.applyCameraInput(input, 0.0f);
    EXPECT_EQ(game.quit, 1);
}

TEST_F(Camera, AClickReleasedBeforeTheNextFrameLaunchesThere) {
    game.applyCameraInput(still(), 0.0f);
    EXPECT_FALSE(spearLaunched) << "not armed";

    frameTime = 10.0;
    lastThrowTime = 0.0;
    Game::mouseButtonCallback(nullptr, GLFW_MOUSE_BUTTON_LEFT, GLFW_PRESS, 0);
    Game::mouseButtonCallback(nullptr, GLFW_MOUSE_BUTTON_LEFT, GLFW_RELEASE, 0);
    ASSERT_TRUE(spearActive);
    ASSERT_FALSE(spearLaunched);
    game.applyCameraInput(still(), 0.0f);
    EXPECT_TRUE(spearLaunched);
}

}  // namespace
