#pragma once

#include "input/Bindings.h"

// The pad needs GLFW's gamepad state only, none of GL.
#ifndef GLFW_INCLUDE_NONE
#define GLFW_INCLUDE_NONE
#endif
#include <GLFW/glfw3.h>

// What one frame of a gamepad asks of the game. The presses are new ones
// only: a button held down asks once.
struct GamepadReading {
    bool forward = false;
    bool back = false;
    bool left = false;
    bool right = false;
    // Radians for this frame, signed as the mouse's turn.
    float turnYaw = 0.0f;
    float turnPitch = 0.0f;
    // The throw's button (A unless the player chose another) or the right
    // trigger: a throw, armed as a click is.
    bool throwPressed = false;
    // The pause's button (Start unless chosen otherwise), where the game has one.
    bool pausePressed = false;
};

// A gamepad's state (GLFW's standard layout, SDL's mapping database) turned
// into the player's controls: the left stick walks, the right stick looks at
// `lookSpeed` radians a second at full tilt, past a dead zone that hides a
// worn stick's drift.
class GamepadMapping {
public:
    GamepadMapping(float lookSpeed, bool invert, const Bindings& bindings = Bindings());

    // The throw's and the pause's buttons, as `bindings` give them now.
    void rebind(const Bindings& bindings);

    GamepadReading read(const GLFWgamepadstate& state, float seconds);
    // A pad came or went: what the next one holds down is no new press.
    void forget() { known = false; }

    // A stick's deflection below this counts as rest, above it the rest of
    // the way counts from nothing to full.
    static constexpr float deadZone = 0.2f;
    // How far the left stick leans before the player walks that way.
    static constexpr float walkLean = 0.5f;
    // The right trigger rests at -1 and is full down at 1.
    static constexpr float triggerDown = 0.5f;

    // `value` with the dead zone taken out: 0 inside it, then up to ±1.
    static float pastDeadZone(float value);

private:
    bool pressed(const GLFWgamepadstate& state, int button) const;
    bool triggerPressed(const GLFWgamepadstate& state) const;

    float lookSpeed;
    bool invert;
    int throwButton = GLFW_GAMEPAD_BUTTON_A;
    int pauseButton = GLFW_GAMEPAD_BUTTON_START;
    GLFWgamepadstate last{};
    bool known = false;
};
