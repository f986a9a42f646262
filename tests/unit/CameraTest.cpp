/*
 * Checks two things: how a steered player turns into a camera, and how window input turns into a
 * player's intent. The first group places a player on a noise landscape, steers it for a given
 * number of seconds, then reads its position and angles or the camera built from it. The second
 * feeds a Game made-up window readings and key or button callbacks, with no window open. There
 * takeIntent stands for one frame: it compares the cursor with the reading before and takes up
 * presses that arrived since.
 */
#include "app/Game.h"
#include "rules/Camera.h"
#include "rules/Player.h"
#include "rules/SceneLayout.h"
#include "rules/Valley.h"

#include <gtest/gtest.h>
#include <glm/gtc/matrix_transform.hpp>

#include <cmath>

namespace {

// A yaw of zero looks along +z and the x part of the gaze is sin(yaw), so this yaw looks along +x.
constexpr float halfPi = 1.5707963f;

// A player on the game's landscape, steered and seen as a frame would.
class Steering : public ::testing::Test {
protected:
    // Stands the player at (x, y, z) looking along yaw with a level gaze.
    void place(float x, float y, float z, float yaw) { player.placeAt({x, y, z}, yaw, 0.0f); }
    // Tilts the gaze to `pitch`, where the player stands.
    void tilt(float pitch) { player.placeAt(player.position(), player.horizontalAngle(), pitch); }

    // Each call is one step of the given length, however long, so a single call can carry the
    // player well past an edge.
    void steer(const PlayerIntent& controls, float seconds) { player.steer(controls, seconds, noise); }

    // Right comes before left in the parameters, so the four flags at a call read forward, back,
    // right, left.
    static PlayerIntent walking(bool forward, bool back, bool right, bool left) {
        PlayerIntent controls;
        controls.forward = forward;
        controls.back = back;
        controls.right = right;
        controls.left = left;
        return controls;
    }

    // The eye height goes into the query, so the result compares directly with position().y, which
    // is the height of the eye and not of the feet.
    float groundAt(float x, float z) const { return static_cast<float>(noise.groundHeight(x, z, scene::eyeHeight)); }

    // Must stay declared above player: members are initialised in declaration order, and player's
    // initialiser already uses the noise.
    const NoiseGenerator noise;
    Player player{noise, Valley::classic().startSpot().x, Valley::classic().startSpot().z};
};

TEST_F(Steering, PlayerStartsOnTheGroundAtTheStartingPoint) {
    // The height is pinned to the landscape that default noise gives at the classic start, so a
    // change to either shows up here.
    EXPECT_FLOAT_EQ(player.position().y, 0.27984771f);
    EXPECT_FLOAT_EQ(player.horizontalAngle(), 3.14f);
    EXPECT_EQ(player.verticalAngle(), 0.0f);
    EXPECT_EQ(player.health(), 1.0f);
}

TEST_F(Steering, ProjectionKeepsItsNegativeScales) {
    // The scales are negative because 30 is taken as radians: tan(15) is about -0.856, and 1 /
    // -0.856 gives -1.168. The horizontal one is that times 720/1280, about -0.657.
    const glm::mat4 p = Camera::of(player, 1280, 720, Camera{}).projection;
    EXPECT_NEAR(p[0][0], -0.6571312f, 1e-6);
    EXPECT_NEAR(p[1][1], -1.1682333f, 1e-6);
    EXPECT_NEAR(p[2][2], -1.002002f, 1e-6);
    EXPECT_NEAR(p[3][2], -0.02002002f, 1e-8);
    EXPECT_EQ(p[2][3], -1.0f);
    for (int column = 0; column < 4; ++column) {
        for (int row = 0; row < 4; ++row) {
            // A perspective matrix fills the first three diagonal cells and the pair [2][3] and
            // [3][2]. The last diagonal cell must be zero, unlike in an identity matrix.
            const bool used = column == row ? column != 3 : (column == 2 && row == 3) || (column == 3 && row == 2);
            if (!used) {
                EXPECT_EQ(p[column][row], 0.0f) << column << "," << row;
            }
        }
    }
}

// The usual view is the very projection of 30 taken as radians; any other
// keeps its signs, and its vertical scale is that of a plain view so wide,
// measured in the settings' degrees (81.13 plain ones to their 81.1).
TEST_F(Steering, FieldOfViewKeepsTheUsualProjectionAndItsSigns) {
    const glm::mat4 usual = glm::perspective(30.0f, 16.0f / 9.0f, 0.01f, 10.0f);
    // The last argument is the field of view in degrees. 81.1 must give the same matrix as the
    // default, within rounding.
    const glm::mat4 shown = Camera::of(player, 1280, 720, Camera{}, 81.1f).projection;
    for (int column = 0; column < 4; ++column) {
        for (int row = 0; row < 4; ++row) EXPECT_NEAR(shown[column][row], usual[column][row], 2e-6f) << column << row;
    }
    for (const float degrees : {60.0f, 81.1f, 100.0f}) {
        const glm::mat4 p = Camera::of(player, 1280, 720, Camera{}, degrees).projection;
        // For 60 degrees this is 1 / tan(30.01 degrees), about 1.731, so the vertical scale must
        // be near -1.731 and the horizontal near -0.974.
        const float plain = 1.0f / std::tan(glm::radians(degrees * 1.00033f) / 2.0f);
        EXPECT_NEAR(p[1][1], -plain, 1e-3f) << degrees;
        EXPECT_NEAR(p[0][0], -plain * 720.0f / 1280.0f, 1e-3f) << degrees;
        // Depth depends on the near and far planes alone, so the field of view must leave this
        // cell exactly as it was.
        EXPECT_EQ(p[2][2], usual[2][2]) << degrees;
    }
}

// In a square window the aspect is 1, so the horizontal scale equals the vertical one.
TEST_F(Steering, ProjectionFollowsTheWindowAspect) {
    EXPECT_NEAR(Camera::of(player, 800, 800, Camera{}).projection[0][0], -1.1682333f, 1e-6);
}

// A size of 0 by 0 has no aspect ratio to divide by, so the projection comes from the camera
// passed in as the previous one.
TEST_F(Steering, MinimisedWindowKeepsTheLastProjection) {
    const Camera before = Camera::of(player, 1280, 720, Camera{});
    EXPECT_EQ(Camera::of(player, 0, 0, before).projection, before.projection);
}

// An up vector pointing down turns the view by half a turn about the gaze, and the two negative
// scales of the projection turn it back. Changing only one of them would put the picture upside
// down.
TEST_F(Steering, LevelGazeHasUpPointingDown) {
    const Camera camera = Camera::of(player, 1280, 720, Camera{});
    EXPECT_NEAR(camera.up.x, 0.0f, 1e-6);
    EXPECT_NEAR(camera.up.y, -1.0f, 1e-6);
    EXPECT_NEAR(camera.up.z, 0.0f, 1e-6);
    // Yaw 3.14 looks along -z; the strafe vector points to the player's left.
    EXPECT_NEAR(player.gaze().z, -1.0f, 1e-5);
    EXPECT_NEAR(player.side().x, -1.0f, 1e-5);
    EXPECT_EQ(camera.eye, player.position());
    EXPECT_EQ(camera.lookTarget, player.position() + player.gaze());
    EXPECT_EQ(camera.view, glm::lookAt(player.position(), camera.lookTarget, camera.up));
}

TEST_F(Steering, PitchIsLimitedWhileWalkingOnly) {
    // Each case starts from a level gaze, so turn is the change asked for and expected the pitch
    // left after any limit.
    struct PitchCase {
        bool flying;
        float turn;
        float expected;
    };
    const PitchCase cases[] = {
        {false, 5.0f, 1.2f}, {false, -5.0f, -1.2f}, {false, 1.0f, 1.0f}, {true, 5.0f, 5.0f}, {true, -5.0f, -5.0f},
    };
    for (const PitchCase& c : cases) {
        tilt(0.0f);
        PlayerIntent controls;
        controls.godMode = c.flying;
        controls.turnPitch = c.turn;
        // Zero seconds still turns the view: turnPitch is an angle for this step, not a speed, so
        // the case of 1.0 ends at 1.0.
        steer(controls, 0.0f);
        EXPECT_FLOAT_EQ(player.verticalAngle(), c.expected) << (c.flying ? "flying " : "walking ") << c.turn;
    }
}

TEST_F(Steering, FlightRollsOverSmoothlyPastAQuarterTurn) {
    PlayerIntent flying;
    flying.godMode = true;
    // 2.0 is past the quarter turn of about 1.57, so the viewer hangs head down. Up has a y of -1
    // at a level gaze and must be positive here, still with unit length.
    tilt(2.0f);
    steer(flying, 0.0f);
    const Camera camera = Camera::of(player, 1280, 720, Camera{});
    EXPECT_NEAR(glm::length(camera.up), 1.0f, 1e-5);
    EXPECT_GT(camera.up.y, 0.0f);
}

TEST_F(Steering, WalkingFollowsTheGround) {
    place(10.0f, 3.0f, 10.0f, halfPi);  // looking along +x
    // Walking covers 0.8 units a second, so half a second gives 0.4. The start height of 3.0 must
    // be replaced by that of the ground at the new spot.
    steer(walking(true, false, false, false), 0.5f);
    EXPECT_NEAR(player.position().x, 10.4f, 1e-4);
    EXPECT_NEAR(player.position().z, 10.0f, 1e-4);
    EXPECT_FLOAT_EQ(player.position().y, groundAt(player.position().x, player.position().z));
}

TEST_F(Steering, StrafeKeysMoveSideways) {
    place(10.0f, 0.0f, 10.0f, 3.14f);  // looking along -z, left is -x
    // One second left goes from 10.0 to 9.2, then two seconds right add 1.6 and end at 10.8.
    steer(walking(false, false, false, true), 1.0f);
    EXPECT_NEAR(player.position().x, 10.0f - 0.8f, 1e-3);
    steer(walking(false, false, true, false), 2.0f);
    EXPECT_NEAR(player.position().x, 10.0f + 0.8f, 1e-3);
}

TEST_F(Steering, EdgeStopsTheWalkerWithTheHeightOfTheOvershoot) {
    place(24.9f, 0.0f, 10.0f, halfPi);
    steer(walking(true, false, false, false), 1.25f);  // 1.0 along +x: to 25.9 before the clamp
    EXPECT_EQ(player.position().x, Player::maxX);
    // The height is taken at x = 25.9, before x is clamped, so the eye stands at the edge with the
    // height of ground beyond it.
    const float overshootGround = groundAt(24.9f + 1.0f, 10.0f);
    // Without a clear difference between the two heights, the check below could not tell which of
    // them was used.
    ASSERT_GT(std::abs(overshootGround - groundAt(25.0f, 10.0f)), 0.1f);
    EXPECT_NEAR(player.position().y, overshootGround, 1e-3);
}

TEST_F(Steering, LowerEdgesHoldAtPointTwo) {
    place(0.5f, 0.0f, 0.5f, 3.14f + halfPi / 2.0f);  // towards -x and -z
    // Five seconds is 4 units, about 2.8 along each axis, so both coordinates would end near -2.3
    // without the limit.
    steer(walking(true, false, false, false), 5.0f);
    EXPECT_FLOAT_EQ(player.position().x, 0.2f);
    EXPECT_FLOAT_EQ(player.position().z, 0.2f);
}

TEST_F(Steering, EyeNeverSinksBelowTheFloorOfHollows) {
    place(16.5f, 5.0f, 14.9f, 0.0f);  // along +z into the hollow at (16.5, 15)
    const float lowestEye = static_cast<float>(scene::lowestEye);
    // Makes sure the hollow is deep enough for the floor to matter; otherwise the eye would simply
    // follow the ground.
    ASSERT_LT(groundAt(16.5f, 15.0f), lowestEye);
    steer(walking(true, false, false, false), 0.125f);
    EXPECT_NEAR(player.position().z, 15.0f, 1e-4);
    EXPECT_EQ(player.position().y, lowestEye);
}

// The two keys add up to no movement, yet a pressed key still counts as a step, so the height
// drops from 9.0 to the ground.
TEST_F(Steering, ForwardAndBackTogetherCancelAndSettle) {
    place(10.0f, 9.0f, 10.0f, 1.0f);
    steer(walking(true, true, false, false), 0.5f);
    EXPECT_NEAR(player.position().x, 10.0f, 1e-5);
    EXPECT_NEAR(player.position().z, 10.0f, 1e-5);
    EXPECT_FLOAT_EQ(player.position().y, groundAt(player.position().x, player.position().z));
}

// With no key down the height is left alone, even far above the ground.
TEST_F(Steering, StandingStillKeepsTheEyeHeight) {
    place(10.0f, 9.0f, 10.0f, 1.0f);
    steer(PlayerIntent{}, 0.5f);
    EXPECT_EQ(player.position().y, 9.0f);
}

TEST_F(Steering, FlightMovesInAllThreeAxesWithoutBounds) {
    place(24.0f, 5.0f, 1.0f, 0.3f);
    tilt(0.5f);
    const glm::vec3 gaze{std::cos(0.5f) * std::sin(0.3f), std::sin(0.5f), std::cos(0.5f) * std::cos(0.3f)};
    // The quarter turn here is 1.57, not halfPi: over 2 units the difference would move the result
    // by more than the 1e-4 allowed.
    const glm::vec3 side{std::sin(0.3f + 1.57f), 0.0f, std::cos(0.3f + 1.57f)};
    PlayerIntent flying = walking(true, false, false, false);
    flying.godMode = true;
    // Flight covers 2 units a second along the whole gaze, so three seconds give 6 units, and x
    // ends near 25.56, beyond the walker's edge.
    steer(flying, 3.0f);
    glm::vec3 expected = glm::vec3(24.0f, 5.0f, 1.0f) + gaze * 6.0f;
    EXPECT_NEAR(player.position().x, expected.x, 1e-4);
    EXPECT_NEAR(player.position().y, expected.y, 1e-4);
    EXPECT_NEAR(player.position().z, expected.z, 1e-4);
    EXPECT_GT(player.position().x, Player::maxX);

    flying = walking(false, true, true, false);
    flying.godMode = true;
    steer(flying, 1.0f);
    // The side vector points left, so moving right subtracts it. Back and right each add their
    // full 2 units; the diagonal is not shortened.
    expected += -gaze * 2.0f - side * 2.0f;
    EXPECT_NEAR(player.position().x, expected.x, 1e-4);
    EXPECT_NEAR(player.position().y, expected.y, 1e-4);
    EXPECT_NEAR(player.position().z, expected.z, 1e-4);
}

TEST_F(Steering, LeavingFlightDropsToTheGroundOnlyWithTheNextStep) {
    place(10.0f, 8.0f, 10.0f, 0.0f);
    // placeAt supplies the height a flight would have left, and an idle step must keep it.
    steer(PlayerIntent{}, 0.1f);
    EXPECT_EQ(player.position().y, 8.0f);
    steer(walking(true, false, false, false), 0.1f);
    EXPECT_FLOAT_EQ(player.position().y, groundAt(player.position().x, player.position().z));
}

// A Game with no window: what the frame takes from the window reading and
// from the callbacks.
class TakingControls : public ::testing::Test {
protected:
    static WindowReading still(int width = 1280, int height = 720) { return WindowReading::still(width, height); }

    Game game;
};

TEST_F(TakingControls, AFreshGameIsRunning) { EXPECT_FALSE(game.quitting()); }

// The first reading only says where the cursor is; from then on the view
// turns by its motion, with the settings' sensitivity and sign.
TEST_F(TakingControls, CursorMotionTurnsTheViewAndTheWindowSizeIsKept) {
    WindowReading input = still(1280, 720);
    input.cursorX = 5000;  // wherever a disabled cursor happens to start
    input.cursorY = -300;
    // There is no earlier cursor position to compare with, so even 5000 must turn nothing.
    const PlayerIntent first = game.takeIntent(input, 0.016f);
    EXPECT_EQ(first.turnYaw, 0.0f);
    EXPECT_EQ(first.turnPitch, 0.0f);

    input.cursorX += 100;  // 100 pixels right: turn right, yaw down
    input.cursorY -= 50;   // 50 pixels up: look up
    const PlayerIntent controls = game.takeIntent(input, 0.016f);
    // The default is 0.005 radians a pixel: 100 pixels give 0.5 and 50 give 0.25. The frame's
    // length does not enter into it.
    EXPECT_FLOAT_EQ(controls.turnYaw, -0.5f);
    EXPECT_FLOAT_EQ(controls.turnPitch, 0.25f);
    EXPECT_EQ(game.windowSize(), glm::ivec2(1280, 720));

    const PlayerIntent still800 = game.takeIntent(still(800, 800), 0.016f);
    EXPECT_EQ(game.windowSize(), glm::ivec2(800, 800));
    EXPECT_NE(still800.turnYaw, 0.0f) << "the cursor moved to the new centre";
}

TEST_F(TakingControls, SensitivityAndInversionComeFromTheSettings) {
    Settings settings;
    settings.mouseSensitivity = 0.01f;
    settings.invertMouse = true;
    Game tuned(settings);
    WindowReading input = still();
    // Sets the cursor's starting point; without this call the motion below would count as the
    // first reading and turn nothing.
    tuned.takeIntent(input, 0.016f);
    input.cursorX += 10;
    input.cursorY += 10;  // down
    const PlayerIntent controls = tuned.takeIntent(input, 0.016f);
    // 10 pixels at 0.01 make 0.1. Inversion flips the pitch only, so yaw keeps its usual sign.
    EXPECT_FLOAT_EQ(controls.turnYaw, -0.1f);
    EXPECT_FLOAT_EQ(controls.turnPitch, 0.1f) << "inverted: down looks up";
}

TEST_F(TakingControls, KeysAndGodModePassToThePlayer) {
    WindowReading input = still();
    input.forward = true;
    input.left = true;
    // The message is printed inside onKey, so the capture has to start before the key arrives.
    testing::internal::CaptureStdout();
    game.onKey(GLFW_KEY_F6, GLFW_PRESS);
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "[god mode activated]\n");
    const PlayerIntent controls = game.takeIntent(input, 0.016f);
    EXPECT_TRUE(controls.forward);
    EXPECT_FALSE(controls.back);
    EXPECT_FALSE(controls.right);
    EXPECT_TRUE(controls.left);
    EXPECT_TRUE(controls.godMode);
}

TEST_F(TakingControls, AnEscapeTapBetweenTwoFramesOrACloseRequestQuitsAtTheNextFrame) {
    // Press and release both arrive in one event poll: nothing is down any more.
    game.onKey(GLFW_KEY_ESCAPE, GLFW_PRESS);
    game.onKey(GLFW_KEY_ESCAPE, GLFW_RELEASE);
    game.takeIntent(still(), 0.016f);
    EXPECT_TRUE(game.quitting());

    // A lone release or repeat is no press.
    Game other;
    other.onKey(GLFW_KEY_ESCAPE, GLFW_RELEASE);
    other.onKey(GLFW_KEY_ESCAPE, GLFW_REPEAT);
    other.takeIntent(still(), 0.016f);
    EXPECT_FALSE(other.quitting());

    // The ignored release and repeat left this game running, so only the close request can end it
    // now.
    WindowReading input = still();
    input.closeRequested = true;
    other.takeIntent(input, 0.016f);
    EXPECT_TRUE(other.quitting());
}

TEST_F(TakingControls, AClickReleasedBeforeTheNextFrameThrowsThereOnce) {
    EXPECT_FALSE(game.takeIntent(still(), 0.016f).throwSpear) << "no click yet";

    game.onMouseButton(GLFW_MOUSE_BUTTON_LEFT, GLFW_PRESS);
    // The release must not cancel the press, which waits until a frame takes it.
    game.onMouseButton(GLFW_MOUSE_BUTTON_LEFT, GLFW_RELEASE);
    EXPECT_TRUE(game.takeIntent(still(), 0.016f).throwSpear);
    EXPECT_FALSE(game.takeIntent(still(), 0.016f).throwSpear) << "taken by the frame before";
}

}  // namespace
