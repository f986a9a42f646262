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
    pad.forget();
    padNavigation.forget();
}

void Game::onGamepad(const GLFWgamepadstate& state) { padState = state; }

// The menus' reading goes on in play too, so that the Start that opens the
// pause menu is no new press for it.
void Game::readGamepad() {
    watchGamepad();
    GLFWgamepadstate state;
    if (gamepad >= 0 && glfwGetGamepadState(gamepad, &state)) onGamepad(state);
    if (!padState) {
        padReading = {};
        return;
    }
    padReading = pad.read(*padState, deltaTime);
    const PadNavigation::Reading menu = padNavigation.read(*std::exchange(padState, std::nullopt), deltaTime);
    if (screens.empty()) {
        if (padReading.pausePressed) openPauseMenu();
        return;
    }
    std::optional<InputCode> button;
    if (menu.button) button = InputCode{InputCode::Device::pad, *menu.button};
    // The pause's own button resumes as Start does.
    MenuMoves moves = menu.moves;
    moves.resume = moves.resume || padReading.pausePressed;
    if (moves.any() || button) controls.menuPresses.push_back({moves, button});
}

void Game::addGamepad(PlayerIntent& player) {
    player.forward = player.forward || padReading.forward;
    player.back = player.back || padReading.back;
    player.left = player.left || padReading.left;
    player.right = player.right || padReading.right;
    player.turnYaw += padReading.turnYaw;
    player.turnPitch += padReading.turnPitch;
    if (padReading.throwPressed) controls.clickThrow();
}
