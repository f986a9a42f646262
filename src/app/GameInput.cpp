#include "app/Game.h"

#include "app/MenuKeys.h"
#include "app/ToggleKeys.h"
#include "platform/DisplayWatch.h"
#include "sound/SoundPlayer.h"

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
    Game* game = gameOf(window);
    if (game == nullptr) return;
    // Alt+Enter is the other habit for full screen: the same switch as its key.
    const Toggle* chord = (mods & GLFW_MOD_ALT) != 0 ? ToggleKeys::withAlt(key) : nullptr;
    if (chord != nullptr) {
        if (action == GLFW_PRESS) game->onSwitchInput(game->bindings.of(chord->action));
    } else {
        game->onKey(key, action);
    }
}

void Game::mouseButtonCallback(GLFWwindow* window, int button, int action, int) {
    if (Game* game = gameOf(window)) game->onMouseButton(button, action);
}

void Game::scrollCallback(GLFWwindow* window, double, double yoffset) {
    if (Game* game = gameOf(window)) game->onScroll(yoffset);
}

void Game::focusCallback(GLFWwindow* window, int focused) {
    if (Game* game = gameOf(window)) game->onFocus(focused == GLFW_TRUE);
}

// The cursor may have moved while the window was away: the first reading
// after the focus returns turns nothing.
void Game::onFocus(bool focused) {
    windowState.focused = focused;
    windowState.everFocused = windowState.everFocused || focused;
    if (focused) cursor.forget();
}

// With a menu up the keys are the menu's: its moves, and the press a
// listening screen takes; the function keys still answer unless it listens.
void Game::onKey(int key, int action) {
    if (!menu.up()) {
        onPlayKey(key, action);
        return;
    }
    const InputCode input{InputCode::Device::key, key};
    MenuPress press{MenuKeys::moves(key, action), std::nullopt};
    if (action == GLFW_PRESS) {
        press.moves.resume = press.moves.resume || input == bindings.of(Action::pause);
        press.input = input;
    }
    const bool listening = menu.listening();
    menu.press(press);
    if (action == GLFW_PRESS && !listening) onSwitchInput(input);
}

// Escape quits (or pauses, as the player chose) and the Pause key pauses
// whatever the bindings say.
void Game::onPlayKey(int key, int action) {
    if (action != GLFW_PRESS) return;
    if (key == GLFW_KEY_ESCAPE && settings.escapeInPlay == Settings::EscapeInPlay::menu) {
        openPauseMenu();
    } else if (key == GLFW_KEY_ESCAPE) {
        escapePressed = true;
    } else if (key == GLFW_KEY_PAUSE) {
        openPauseMenu();
    } else {
        onPlayInput({InputCode::Device::key, key});
    }
}

void Game::onPlayInput(InputCode input) {
    if (input == bindings.of(Action::throwSpear)) {
        throwAsked = true;
    } else if (input == bindings.of(Action::pause)) {
        openPauseMenu();
    } else {
        onSwitchInput(input);
    }
}

// What answers in the menus too: the screenshot and the switches.
void Game::onSwitchInput(InputCode input) {
    if (input == bindings.of(Action::screenshot)) {
        screenshotWanted = true;
        return;
    }
    std::ostringstream message;
    const Toggle* toggle = ToggleKeys::toggle(input, GLFW_PRESS, bindings, {flags, settings}, message);
    if (toggle == nullptr) return;
    say(message.str());
    if (toggle->effect != nullptr) toggle->effect(*this);
}

void Game::say(std::string line) {
    if (!line.empty() && line.back() == '\n') line.pop_back();
    std::cout << line << std::endl;
    if (sceneRenderer) sceneRenderer->showMessage(line, play.now());
    menu.speak(line);
}

// A click with a menu up is the menu's, and throws nothing.
void Game::onMouseButton(int button, int action) {
    if (action != GLFW_PRESS) return;
    const InputCode input{InputCode::Device::mouse, button};
    if (!menu.up()) {
        onPlayInput(input);
        return;
    }
    if (button == GLFW_MOUSE_BUTTON_LEFT) menu.click();
    MenuMoves moves;
    moves.resume = input == bindings.of(Action::pause);
    menu.press({moves, input});
}

// The wheel is the menus' alone: play has no use for it.
void Game::onScroll(double notches) {
    if (menu.up()) menu.turnWheel(static_cast<float>(notches));
}

void Game::applySound(Game& game) { SoundPlayer::setEnabled(game.flags.sound); }

// The flag starts clear as the scene textures start smooth, so it always says
// which filtering they show.
void Game::applySampling(Game& game) {
    if (game.sceneRenderer) game.sceneRenderer->applyTextureFiltering(game.flags.nearestSampling);
}

bool Game::held(Action action) const {
    const InputCode input = bindings.of(action);
    if (input.device == InputCode::Device::mouse) return glfwGetMouseButton(window, input.code) == GLFW_PRESS;
    return glfwGetKey(window, input.code) == GLFW_PRESS;
}

WindowReading Game::readWindow() {
    DisplayWatch::keepHandlers();
    WindowReading input;
    input.forward = held(Action::walkForward);
    input.back = held(Action::walkBack);
    input.right = held(Action::walkRight);
    input.left = held(Action::walkLeft);
    glfwGetWindowSize(window, &input.windowWidth, &input.windowHeight);
    glfwGetCursorPos(window, &input.cursorX, &input.cursorY);
    const std::optional<std::string> rawMotionGone = cursor.correct(
        window, windowState.focused, input.cursorX, input.cursorY, input.windowWidth, input.windowHeight);
    if (rawMotionGone) say(*rawMotionGone);
    // Read last: a window destroyed from outside shows first as a failed read
    // above, and the size read then is garbage.
    input.closeRequested = glfwWindowShouldClose(window) != 0;
    return input;
}

PlayerIntent Game::takeIntent(const WindowReading& input, float seconds) {
    if (std::exchange(escapePressed, false) || input.closeRequested) quit = true;
    width = input.windowWidth;
    height = input.windowHeight;

    // The look follows the cursor even while the world holds still, so the
    // motion of a pause is not all turned at once when it ends.
    const MouseLook::Turn turn = cursor.turn(input.cursorX, input.cursorY);
    // The pad is read while the world holds still too: it drives the menus.
    readGamepad(seconds);
    PlayerIntent intent;
    if (pace.paused) return intent;
    intent.forward = input.forward;
    intent.back = input.back;
    intent.right = input.right;
    intent.left = input.left;
    intent.turnYaw = turn.yaw;
    intent.turnPitch = turn.pitch;
    addGamepad(intent);
    // A click taken launches at the next step whether or not the button is
    // still down; holding it launches nothing more until the next click.
    intent.throwSpear = std::exchange(throwAsked, false) || padReading.throwPressed;
    intent.godMode = flags.godMode;
    return intent;
}
