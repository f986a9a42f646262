#include "app/Game.h"

#include "app/ToggleKeys.h"
#include "screens/PauseMenu.h"

#include <string>
#include <utility>
#include <vector>

namespace {

// The reminder under the pause menu: what walks, looks and throws, then the
// function keys as the switches' table names them.
std::vector<std::string> controlsReminder() {
    std::vector<std::string> lines = {"W A S D walk, the mouse looks, a click throws"};
    std::string keys;
    for (const Toggle& toggle : ToggleKeys::table()) {
        if (!keys.empty()) keys += ", ";
        keys += std::string(toggle.keyName) + " " + toggle.help;
    }
    lines.push_back(keys);
    return lines;
}

}  // namespace

void Game::openPauseMenu() {
    screens.push(std::make_unique<PauseMenu>(controlsReminder()));
    showPointer(true);
}

void Game::closeMenus() {
    screens.clear();
    showPointer(false);
}

// Free and visible in the menus; captured for the look in play, which
// starts again from wherever the pointer was left.
void Game::showPointer(bool shown) {
    look.forget();
    rawWatch.forget();
    if (window != nullptr) glfwSetInputMode(window, GLFW_CURSOR, shown ? GLFW_CURSOR_NORMAL : GLFW_CURSOR_DISABLED);
}

MenuInput Game::menuInput(const WindowReading& input) {
    MenuInput menu;
    menu.moves = std::exchange(controls.menuMoves, {});
    menu.pressed = std::exchange(controls.menuPress, std::nullopt);
    menu.pointerPressed = std::exchange(controls.menuClick, false);
    menu.pointerX = static_cast<float>(input.cursorX);
    menu.pointerY = static_cast<float>(input.cursorY);
    menu.pointerMoved = menu.pointerX != lastPointerX || menu.pointerY != lastPointerY;
    lastPointerX = menu.pointerX;
    lastPointerY = menu.pointerY;
    menu.pointerDown = window != nullptr && glfwGetMouseButton(window, GLFW_MOUSE_BUTTON_LEFT) == GLFW_PRESS;
    return menu;
}

void Game::showMenus(const WindowReading& input) {
    if (screens.empty()) return;
    const MenuInput menu = menuInput(input);
    const bool drawn = menuLayer != nullptr;
    if (drawn) menuLayer->begin(menu, width, height, settings.textScale, deltaTime);
    const ScreenAnswer answer = screens.frame(menu, drawn);
    if (drawn) menuLayer->end();
    followAnswer(answer);
}

void Game::followAnswer(ScreenAnswer answer) {
    switch (answer) {
    case ScreenAnswer::stay:
    case ScreenAnswer::back:
        break;
    case ScreenAnswer::resume:
        closeMenus();
        break;
    case ScreenAnswer::quit:
        quit = true;
        break;
    case ScreenAnswer::playAgain:
        startNewRound();
        break;
    case ScreenAnswer::openOptions:
    case ScreenAnswer::openControls:
        break;
    }
}
