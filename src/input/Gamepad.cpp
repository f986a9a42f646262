/*
 * Follows the lowest-numbered joystick that GLFW treats as a gamepad. look picks the slot and has
 * to run for a pad to be noticed or dropped; read passes one state to both the play mapping and
 * the menu navigation.
 */
#include "input/Gamepad.h"

#include "language/Translate.h"

#include <utility>

Gamepad::Gamepad(float lookSpeed, bool invert, const Bindings& bindings) : mapping(lookSpeed, invert, bindings) {}

std::optional<std::string> Gamepad::look() {
    int found = -1;
    for (int joystick = GLFW_JOYSTICK_1; joystick <= GLFW_JOYSTICK_LAST && found < 0; ++joystick) {
        if (glfwJoystickIsGamepad(joystick)) found = joystick;
    }
    if (found == slot) return std::nullopt;
    slot = found;
    mapping.forget();
    navigation.forget();
    if (found < 0) return tr("[gamepad disconnected]");
    const char* name = glfwGetGamepadName(found);
    return fill(tr("[gamepad connected: %s]"), {name != nullptr ? name : tr("unnamed")});
}

std::optional<Gamepad::Reading> Gamepad::read(float seconds) {
    GLFWgamepadstate state;
    // A polled state replaces a given one; when polling fails, the given one stands.
    if (slot >= 0 && glfwGetGamepadState(slot, &state)) given = state;
    if (!given) return std::nullopt;
    // Emptying `given` makes each state serve a single read.
    const GLFWgamepadstate now = *std::exchange(given, std::nullopt);
    return Reading{mapping.read(now, seconds), navigation.read(now, seconds)};
}

void Gamepad::retune(float lookSpeed, bool invert, const Bindings& bindings) {
    mapping = GamepadMapping(lookSpeed, invert, bindings);
}
