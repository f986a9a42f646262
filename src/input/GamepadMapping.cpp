/*
 * Turns one GLFW gamepad snapshot into a frame's walking, looking and presses. The left stick is
 * cut to yes-or-no directions, the right one is scaled by look speed and frame time, and buttons
 * and trigger are compared with the snapshot kept from the previous read. So read() should see
 * each frame's state once and in order.
 */
#include "input/GamepadMapping.h"

#include <algorithm>
#include <cmath>

GamepadMapping::GamepadMapping(float lookSpeed, bool invert, const Bindings& bindings)
    : lookSpeed(lookSpeed), invert(invert) {
    rebind(bindings);
}

void GamepadMapping::rebind(const Bindings& bindings) {
    throwButton = bindings.of(Action::padThrow).code;
    pauseButton = bindings.of(Action::padPause).code;
}

float GamepadMapping::pastDeadZone(float value) {
    const float size = std::abs(value);
    if (size <= deadZone) return 0.0f;
    // Rescaled so the turn grows from zero at the zone's edge instead of jumping: 0.6 gives (0.6 -
    // 0.2) / 0.8 = 0.5, and -0.6 gives -0.5.
    return std::copysign(std::min(1.0f, (size - deadZone) / (1.0f - deadZone)), value);
}

bool GamepadMapping::pressed(const GLFWgamepadstate& state, int button) const {
    return state.buttons[button] == GLFW_PRESS && !(known && last.buttons[button] == GLFW_PRESS);
}

bool GamepadMapping::triggerPressed(const GLFWgamepadstate& state) const {
    const bool down = state.axes[GLFW_GAMEPAD_AXIS_RIGHT_TRIGGER] > triggerDown;
    return down && !(known && last.axes[GLFW_GAMEPAD_AXIS_RIGHT_TRIGGER] > triggerDown);
}

GamepadReading GamepadMapping::read(const GLFWgamepadstate& state, float seconds) {
    GamepadReading reading;
    // GLFW's sticks grow downwards and to the right.
    const float walkX = state.axes[GLFW_GAMEPAD_AXIS_LEFT_X];
    const float walkY = state.axes[GLFW_GAMEPAD_AXIS_LEFT_Y];
    reading.forward = walkY < -walkLean;
    reading.back = walkY > walkLean;
    reading.left = walkX < -walkLean;
    reading.right = walkX > walkLean;
    // As with the mouse: right turns right (the yaw falls), up looks up.
    const float turn = lookSpeed * seconds;
    const float pitchSign = invert ? 1.0f : -1.0f;
    reading.turnYaw = -pastDeadZone(state.axes[GLFW_GAMEPAD_AXIS_RIGHT_X]) * turn;
    reading.turnPitch = pitchSign * pastDeadZone(state.axes[GLFW_GAMEPAD_AXIS_RIGHT_Y]) * turn;

    reading.throwPressed = pressed(state, throwButton) || triggerPressed(state);
    reading.pausePressed = pressed(state, pauseButton);
    // Kept only after the press checks above, which need the previous frame's state.
    last = state;
    known = true;
    return reading;
}
