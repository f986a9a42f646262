/*
 * Takes the first gamepad found and merges its reading into the player's controls. readGamepad
 * must run before addGamepad, which uses the stored reading. Pause, replay and quit are acted on
 * during the read itself, so they work while the world holds still.
 */
#include "app/Game.h"

#include <string>

void Game::watchGamepad() {
    int found = -1;
    for (int slot = GLFW_JOYSTICK_1; slot <= GLFW_JOYSTICK_LAST && found < 0; ++slot) {
        if (glfwJoystickIsGamepad(slot)) found = slot;
    }
    // Same slot as before, or still none (-1): the pad's state is kept.
    if (found == gamepad) return;
    if (found >= 0) {
        const char* name = glfwGetGamepadName(found);
        say(std::string("[gamepad connected: ") + (name != nullptr ? name : "unnamed") + "]");
    } else {
        say("[gamepad disconnected]");
    }
    gamepad = found;
    pad.forget();
}

void Game::readGamepad() {
    watchGamepad();
    GLFWgamepadstate state;
    if (gamepad < 0 || !glfwGetGamepadState(gamepad, &state)) {
        // Emptied, so a stick held as the pad vanished does not go on steering.
        padReading = {};
        return;
    }
    padReading = pad.read(state, deltaTime);
    followPadChoices();
}

void Game::addGamepad(PlayerControls& player) {
    player.forward = player.forward || padReading.forward;
    player.back = player.back || padReading.back;
    player.left = player.left || padReading.left;
    player.right = player.right || padReading.right;
    player.turnYaw += padReading.turnYaw;
    player.turnPitch += padReading.turnPitch;
    if (padReading.throwPressed) controls.clickThrow();
}

// Start pauses and plays on as P does; on the game-over screen A plays again
// and B quits.
void Game::followPadChoices() {
    if (padReading.pausePressed && !roundOver) controls.paused = !controls.paused;
    if (!roundOver) return;
    if (padReading.playAgainPressed) controls.newRoundAsked = true;
    if (padReading.quitPressed) quit = true;
}
