/*
 * Checks how pointer positions become changes of yaw and pitch. The reader keeps the last
 * position, so each call to turn yields the motion since the call before it, and the order of
 * calls matters. The first reading, or the first after forget, only sets the origin, which is why
 * most tests begin with a reading whose result they ignore.
 */
#include "input/MouseLook.h"

#include <gtest/gtest.h>

namespace {

constexpr float sensitivity = 0.005f;

// Had the first reading been measured from zero, 913 would give a large jump. The second is 10
// further right: -10 * 0.005 = -0.05.
TEST(MouseLook, FirstReadingDoesNotTurn) {
    MouseLook look(sensitivity, false);
    const MouseLook::Turn first = look.turn(913.0, -4021.0);
    EXPECT_EQ(first.yaw, 0.0f);
    EXPECT_EQ(first.pitch, 0.0f);
    const MouseLook::Turn next = look.turn(923.0, -4021.0);
    EXPECT_FLOAT_EQ(next.yaw, -10 * sensitivity);
}

struct TurnCase {
    double dx, dy;
    bool invert;
    float yaw, pitch;
};

// Right turns the view right, down looks down; inverted, down looks up.
TEST(MouseLook, TurnsByMotionTimesSensitivity) {
    // Inverting flips the pitch alone: (3, -2) still yaws by -3 * 0.005 = -0.015, while its pitch
    // becomes -2 * 0.005 = -0.01.
    const TurnCase cases[] = {
        {10, 0, false, -0.05f, 0.0f}, {-4, 0, false, 0.02f, 0.0f},    {0, 6, false, 0.0f, -0.03f},
        {0, 6, true, 0.0f, 0.03f},    {3, -2, true, -0.015f, -0.01f}, {0.5, 0, false, -0.0025f, 0.0f},
    };
    for (const TurnCase& c : cases) {
        MouseLook look(sensitivity, c.invert);
        look.turn(100.0, 200.0);
        const MouseLook::Turn turn = look.turn(100.0 + c.dx, 200.0 + c.dy);
        EXPECT_FLOAT_EQ(turn.yaw, c.yaw) << c.dx << " " << c.dy << " " << c.invert;
        EXPECT_FLOAT_EQ(turn.pitch, c.pitch) << c.dx << " " << c.dy << " " << c.invert;
    }
}

TEST(MouseLook, OneMotionCountsOnce) {
    MouseLook look(sensitivity, false);
    look.turn(0.0, 0.0);
    EXPECT_FLOAT_EQ(look.turn(7.0, 3.0).yaw, -7 * sensitivity);
    const MouseLook::Turn still = look.turn(7.0, 3.0);
    EXPECT_EQ(still.yaw, 0.0f);
    EXPECT_EQ(still.pitch, 0.0f);
}

TEST(MouseLook, MoveSplitOverFramesTurnsAsFarAsInOne) {
    MouseLook whole(0.0037f, true);
    MouseLook split(0.0037f, true);
    whole.turn(-50.0, 80.0);
    split.turn(-50.0, 80.0);
    const MouseLook::Turn once = whole.turn(1250.0, -300.0);
    float yaw = 0.0f;
    float pitch = 0.0f;
    for (int frame = 1; frame <= 13; ++frame) {
        // Each frame moves 100 right and about 29.2 up, and frame 13 lands on the same end point
        // as the single move. The sums gather float rounding, hence the tolerance below.
        const MouseLook::Turn part = split.turn(-50.0 + 1300.0 * frame / 13, 80.0 - 380.0 * frame / 13);
        yaw += part.yaw;
        pitch += part.pitch;
    }
    EXPECT_NEAR(yaw, once.yaw, 1e-5f);
    EXPECT_NEAR(pitch, once.pitch, 1e-5f);
}

TEST(MouseLook, ForgottenOriginDoesNotJump) {
    MouseLook look(sensitivity, false);
    look.turn(0.0, 0.0);
    look.forget();
    const MouseLook::Turn back = look.turn(5000.0, -700.0);
    EXPECT_EQ(back.yaw, 0.0f);
    EXPECT_EQ(back.pitch, 0.0f);
    EXPECT_FLOAT_EQ(look.turn(5002.0, -700.0).yaw, -2 * sensitivity);
}

}  // namespace
