/*
 * Checks how raw GLFW pad states become walking, looking, throwing and pausing. Each test builds
 * states on top of a pad at rest and feeds them to GamepadMapping::read frame by frame. The sticks
 * are read afresh in each frame, but buttons and the trigger are compared with the reading before,
 * so the order of the reads decides what counts as a press. Bindings passed to the constructor
 * move the throw and pause buttons.
 */
#include "input/GamepadMapping.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <utility>

namespace {

constexpr float speed = 2.0f;
constexpr float frame = 0.5f;  // one radian a frame at full tilt

// A pad at rest: sticks centred, triggers up, nothing pressed.
GLFWgamepadstate rest() {
    GLFWgamepadstate state{};
    // GLFW reports a released trigger as -1 and a fully pulled one as 1, so the zero left by the
    // initialisation would mean half pulled.
    state.axes[GLFW_GAMEPAD_AXIS_LEFT_TRIGGER] = -1.0f;
    state.axes[GLFW_GAMEPAD_AXIS_RIGHT_TRIGGER] = -1.0f;
    return state;
}

// Starts from the pad at rest and changes only what is named, so the triggers stay up unless a
// case pulls them.
GLFWgamepadstate with(std::initializer_list<std::pair<int, float>> axes, std::initializer_list<int> buttons = {}) {
    GLFWgamepadstate state = rest();
    for (const auto& [axis, value] : axes) state.axes[axis] = value;
    for (int button : buttons) state.buttons[button] = GLFW_PRESS;
    return state;
}

// A stick state and the reading expected after one frame. Positive yaw turns left and positive
// pitch looks up; GLFW's stick y is negative when pushed up.
struct StickCase {
    const char* what;
    GLFWgamepadstate state;
    bool invert;
    bool forward, back, left, right;
    float yaw, pitch;
};

TEST(GamepadMapping, SticksWalkAndLook) {
    // Looking starts from zero at the edge of a dead zone of 0.2: a lean of 0.6 gives (0.6 - 0.2)
    // / (1 - 0.2) = 0.5, times speed 2 and frame 0.5 makes 0.5 radians. The zone applies to each
    // axis by itself, since 0.19 and -0.2 together still turn nothing. Walking is on or off, and a
    // lean of 0.4 is not yet enough for it.
    const StickCase cases[] = {
        {"at rest", rest(), false, false, false, false, false, 0.0f, 0.0f},
        {"left stick up walks forward", with({{GLFW_GAMEPAD_AXIS_LEFT_Y, -0.9f}}), false, true, false, false, false, 0,
         0},
        {"left stick down-left", with({{GLFW_GAMEPAD_AXIS_LEFT_Y, 0.7f}, {GLFW_GAMEPAD_AXIS_LEFT_X, -0.8f}}), false,
         false, true, true, false, 0, 0},
        {"left stick leaning a little", with({{GLFW_GAMEPAD_AXIS_LEFT_X, 0.4f}}), false, false, false, false, false, 0,
         0},
        {"right stick full right turns right", with({{GLFW_GAMEPAD_AXIS_RIGHT_X, 1.0f}}), false, false, false, false,
         false, -1.0f, 0},
        {"right stick full up looks up", with({{GLFW_GAMEPAD_AXIS_RIGHT_Y, -1.0f}}), false, false, false, false, false,
         0, 1.0f},
        {"inverted, up looks down", with({{GLFW_GAMEPAD_AXIS_RIGHT_Y, -1.0f}}), true, false, false, false, false, 0,
         -1.0f},
        {"drift inside the dead zone", with({{GLFW_GAMEPAD_AXIS_RIGHT_X, 0.19f}, {GLFW_GAMEPAD_AXIS_RIGHT_Y, -0.2f}}),
         false, false, false, false, false, 0, 0},
        {"past the dead zone counts from nothing", with({{GLFW_GAMEPAD_AXIS_RIGHT_X, -0.6f}}), false, false, false,
         false, false, 0.5f, 0},
    };
    for (const StickCase& c : cases) {
        // A new mapping for each case, so no button remembered from an earlier row can affect it.
        GamepadMapping mapping(speed, c.invert);
        const GamepadReading reading = mapping.read(c.state, frame);
        EXPECT_EQ(reading.forward, c.forward) << c.what;
        EXPECT_EQ(reading.back, c.back) << c.what;
        EXPECT_EQ(reading.left, c.left) << c.what;
        EXPECT_EQ(reading.right, c.right) << c.what;
        EXPECT_NEAR(reading.turnYaw, c.yaw, 1e-6f) << c.what;
        EXPECT_NEAR(reading.turnPitch, c.pitch, 1e-6f) << c.what;
    }
}

// Two states in a row; the expected answers belong to the second.
struct PressCase {
    const char* what;
    GLFWgamepadstate before, now;
    bool throwPressed, pause;
};

// Only a new press asks: held from the frame before, it asks nothing.
TEST(GamepadMapping, ButtonsAskOncePerPress) {
    const auto trigger = [](float value) { return with({{GLFW_GAMEPAD_AXIS_RIGHT_TRIGGER, value}}); };
    // The trigger counts as down somewhere between 0.2 and 0.8. Moving from 0.9 to 1.0 changes the
    // value but not that state, so it asks for no second throw.
    const PressCase cases[] = {
        {"A throws", rest(), with({}, {GLFW_GAMEPAD_BUTTON_A}), true, false},
        {"A held", with({}, {GLFW_GAMEPAD_BUTTON_A}), with({}, {GLFW_GAMEPAD_BUTTON_A}), false, false},
        {"right trigger pulled", rest(), trigger(0.8f), true, false},
        {"right trigger half way", rest(), trigger(0.2f), false, false},
        {"right trigger held", trigger(0.9f), trigger(1.0f), false, false},
        {"left trigger throws nothing", rest(), with({{GLFW_GAMEPAD_AXIS_LEFT_TRIGGER, 1.0f}}), false, false},
        {"Start pauses", rest(), with({}, {GLFW_GAMEPAD_BUTTON_START}), false, true},
        {"B, X and Y do nothing", rest(),
         with({}, {GLFW_GAMEPAD_BUTTON_B, GLFW_GAMEPAD_BUTTON_X, GLFW_GAMEPAD_BUTTON_Y}), false, false},
    };
    for (const PressCase& c : cases) {
        GamepadMapping mapping(speed, false);
        // This reading only sets what was held before, and its own result is dropped: on a new
        // mapping a held button would count as a press.
        mapping.read(c.before, frame);
        const GamepadReading reading = mapping.read(c.now, frame);
        EXPECT_EQ(reading.throwPressed, c.throwPressed) << c.what;
        EXPECT_EQ(reading.pausePressed, c.pause) << c.what;
    }
}

// The player's own throw and pause buttons take the place of A and Start;
// the right trigger still throws.
TEST(GamepadMapping, ThrowAndPauseFollowTheBindings) {
    // Both actions get new buttons, so A and Start must fall silent as well as X and Y taking
    // over.
    Bindings bindings;
    bindings.bind(Action::padThrow, {InputCode::Device::pad, GLFW_GAMEPAD_BUTTON_X});
    bindings.bind(Action::padPause, {InputCode::Device::pad, GLFW_GAMEPAD_BUTTON_Y});
    const struct {
        const char* what;
        GLFWgamepadstate now;
        bool throwPressed, pause;
    } cases[] = {
        {"X throws", with({}, {GLFW_GAMEPAD_BUTTON_X}), true, false},
        {"A throws nothing", with({}, {GLFW_GAMEPAD_BUTTON_A}), false, false},
        {"right trigger throws", with({{GLFW_GAMEPAD_AXIS_RIGHT_TRIGGER, 1.0f}}), true, false},
        {"Y pauses", with({}, {GLFW_GAMEPAD_BUTTON_Y}), false, true},
        {"Start does nothing", with({}, {GLFW_GAMEPAD_BUTTON_START}), false, false},
    };
    for (const auto& c : cases) {
        GamepadMapping mapping(speed, false, bindings);
        // Puts a frame at rest first, so that the press under test is a change between two frames.
        mapping.read(rest(), frame);
        const GamepadReading reading = mapping.read(c.now, frame);
        EXPECT_EQ(reading.throwPressed, c.throwPressed) << c.what;
        EXPECT_EQ(reading.pausePressed, c.pause) << c.what;
    }
}

// A pad plugged in with A down, or A held through a reconnection, is a press.
TEST(GamepadMapping, FirstReadingAndForgetCountHeldButtonsAsPresses) {
    GamepadMapping mapping(speed, false);
    const GLFWgamepadstate held = with({}, {GLFW_GAMEPAD_BUTTON_A});
    // Nothing has been read yet, so the held button counts as new; the second reading finds it
    // already down and stays quiet.
    EXPECT_TRUE(mapping.read(held, frame).throwPressed);
    EXPECT_FALSE(mapping.read(held, frame).throwPressed);
    // Drops the remembered buttons, which puts the mapping back to where a first reading finds it.
    mapping.forget();
    EXPECT_TRUE(mapping.read(held, frame).throwPressed);
}

}  // namespace
