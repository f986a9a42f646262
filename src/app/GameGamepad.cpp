#include "app/Game.h"

#include "language/Translate.h"

#include <string>
#include <utility>

void Game::watchGamepad() {
    int found = -1;
    for (int slot = GLFW_JOYSTICK_1; slot <= GLFW_JOYSTICK_LAST && found < 0; ++slot) {
        if (glfwJoystickIsGamepad(slot)) found = slot;
    }
    if (found == gamepad) return;
    if (found >= 0) {
        const char* name = glfwGetGamepadName(found);
        say(fill(tr("[gamepad connected: %s]"), {name != nullptr ? name : tr("unnamed")}));
    } else {
        say(tr("[gamepad disconnected]"));
    }
    gamepad = found;
    menu.noticePad(found >= 0);
    pad.forget();
    padNavigation.forget();
}

void Game::onGamepad(const GLFWgamepadstate& state) { padState = state; }

// The menus' reading goes on in play too, so that the Start that opens the
// pause menu is no new press for it.
void Game::readGamepad(float seconds) {
    watchGamepad();
    GLFWgamepadstate state;
    if (gamepad >= 0 && glfwGetGamepadState(gamepad, &state)) onGamepad(state);
    if (!padState) {
        padReading = {};
        return;
    }
    padReading = pad.read(*padState, seconds);
    const PadNavigation::Reading moves = padNavigation.read(*std::exchange(padState, std::nullopt), seconds);
    if (!menu.up()) {
        if (padReading.pausePressed) openPauseMenu();
        return;
    }
    MenuPress press{moves.moves, std::nullopt};
    if (moves.button) press.input = InputCode{InputCode::Device::pad, *moves.button};
    // The pause's own button resumes as Start does.
    press.moves.resume = press.moves.resume || padReading.pausePressed;
    menu.press(press);
}

void Game::addGamepad(PlayerIntent& intent) const {
    intent.forward = intent.forward || padReading.forward;
    intent.back = intent.back || padReading.back;
    intent.left = intent.left || padReading.left;
    intent.right = intent.right || padReading.right;
    intent.turnYaw += padReading.turnYaw;
    intent.turnPitch += padReading.turnPitch;
}
