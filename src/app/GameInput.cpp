#include "app/Game.h"

#include "app/ToggleKeys.h"
#include "platform/DisplayWatch.h"
#include "sound/SoundPlayer.h"

#include "screens/MenuKeys.h"

#include <iostream>
#include <sstream>
#include <string>
#include <utility>

namespace {

Game* gameOf(GLFWwindow* window) {
    return window != nullptr ? static_cast<Game*>(glfwGetWindowUserPointer(window)) : nullptr;
}

}  // namespace

void Game::keyCallback(GLFWwindow* window, int key, int, int action, int mods) {
    // Alt+Enter is the other habit for full screen: the same switch as F11.
    if (key == GLFW_KEY_ENTER && (mods & GLFW_MOD_ALT) != 0) key = GLFW_KEY_F11;
    if (Game* game = gameOf(window)) game->onKey(key, action);
}

void Game::mouseButtonCallback(GLFWwindow* window, int button, int action, int) {
    if (Game* game = gameOf(window)) game->onMouseButton(button, action);
}

void Game::focusCallback(GLFWwindow* window, int focused) {
    if (Game* game = gameOf(window)) game->onFocus(focused == GLFW_TRUE);
}

// The cursor may have moved while the window was away: the first reading
// after the focus returns turns nothing.
void Game::onFocus(bool focused) {
    windowState.focused = focused;
    windowState.everFocused = windowState.everFocused || focused;
    if (focused) look.forget();
    rawWatch.forget();
}

// With a menu up the keys are the menu's: its moves, and the press a
// listening screen takes; the function keys still answer unless it listens.
void Game::onKey(int key, int action) {
    if (screens.empty()) {
        onPlayKey(key, action);
        return;
    }
    Controls::MenuPress press{MenuKeys::moves(key, action), std::nullopt};
    if (action == GLFW_PRESS) {
        press.moves.resume = press.moves.resume || key == GLFW_KEY_P;
        press.input = InputCode{InputCode::Device::key, key};
    }
    if (press.moves.any() || press.input) controls.menuPresses.push_back(press);
    if (action == GLFW_PRESS && !screens.top()->listening() && key != GLFW_KEY_ESCAPE) onPlayKey(key, action);
}

void Game::onPlayKey(int key, int action) {
    if (action != GLFW_PRESS) return;
    if (screens.empty() && key == GLFW_KEY_ESCAPE) {
        controls.escapePressed = true;
    } else if (screens.empty() && (key == GLFW_KEY_P || key == GLFW_KEY_PAUSE)) {
        openPauseMenu();
    } else if (key == GLFW_KEY_F12) {
        screenshotWanted = true;
    } else {
        toggleSwitch(key);
    }
}

void Game::toggleSwitch(int key) {
    std::ostringstream message;
    const Toggle* toggle = ToggleKeys::toggle(key, GLFW_PRESS, controls.switches, message);
    if (toggle == nullptr) return;
    say(message.str());
    if (toggle->effect != nullptr) toggle->effect(*this);
}

void Game::say(std::string line) {
    if (!line.empty() && line.back() == '\n') line.pop_back();
    std::cout << line << std::endl;
    if (renderer) renderer->showMessage(line, controls.frameTime);
}

// A click with a menu up is the menu's, and throws nothing.
void Game::onMouseButton(int button, int action) {
    if (action != GLFW_PRESS) return;
    if (screens.empty()) {
        if (button == GLFW_MOUSE_BUTTON_LEFT) controls.clickThrow();
        return;
    }
    if (button == GLFW_MOUSE_BUTTON_LEFT) controls.menuClick = true;
    controls.menuPresses.push_back({{}, InputCode{InputCode::Device::mouse, button}});
}

void Game::applySound(Game& game) { SoundPlayer::setEnabled(game.controls.switches.sound); }

// The flag starts clear as the scene textures start smooth, so it always says
// which filtering they show.
void Game::applySampling(Game& game) {
    if (game.renderer) game.renderer->applyTextureFiltering(game.controls.switches.nearestSampling);
}

WindowReading Game::readWindow() {
    DisplayWatch::keepHandlers();
    WindowReading input;
    input.forward = glfwGetKey(window, GLFW_KEY_W) == GLFW_PRESS;
    input.back = glfwGetKey(window, GLFW_KEY_S) == GLFW_PRESS;
    input.right = glfwGetKey(window, GLFW_KEY_D) == GLFW_PRESS;
    input.left = glfwGetKey(window, GLFW_KEY_A) == GLFW_PRESS;
    glfwGetWindowSize(window, &input.windowWidth, &input.windowHeight);
    glfwGetCursorPos(window, &input.cursorX, &input.cursorY);
    watchRawMotion(input);
    input.cursorX += missedX;
    input.cursorY += missedY;
    // Read last: a window destroyed from outside shows first as a failed read
    // above, and the size read then is garbage.
    input.closeRequested = glfwWindowShouldClose(window) != 0;
    return input;
}

PlayerControls Game::takeControls(const WindowReading& input) {
    if (std::exchange(controls.escapePressed, false) || input.closeRequested) quit = true;
    width = input.windowWidth;
    height = input.windowHeight;

    // The look follows the cursor even while the world holds still, so the
    // motion of a pause is not all turned at once when it ends.
    const MouseLook::Turn turn = look.turn(input.cursorX, input.cursorY);
    // The pad is read while the world holds still too: it drives the menus.
    readGamepad();
    PlayerControls player;
    if (pace.paused) return player;
    player.forward = input.forward;
    player.back = input.back;
    player.right = input.right;
    player.left = input.left;
    player.turnYaw = turn.yaw;
    player.turnPitch = turn.pitch;
    addGamepad(player);
    // An accepted click launches at the next frame whether or not the button
    // is still down; holding it launches nothing more until the next arming.
    player.throwSpear = std::exchange(controls.throwArmed, false);
    player.godMode = controls.switches.godMode;
    return player;
}
