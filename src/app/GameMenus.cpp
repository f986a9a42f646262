#include "app/Game.h"

#include "hud/ScreenFeedback.h"
#include "input/InputNames.h"
#include "screens/PauseMenu.h"

#include <string>
#include <utility>
#include <vector>

namespace {

// The reminder under the pause menu, from the bindings as they stand: what
// walks, looks, throws and pauses, then each switch's key.
PauseMenu::Reminder controlsReminder(const Bindings& bindings) {
    const auto key = [&bindings](Action action) { return InputNames::shown(bindings.of(action)); };
    PauseMenu::Reminder reminder;
    reminder.play = "Walk " + key(Action::walkForward) + " " + key(Action::walkLeft) + " " + key(Action::walkBack) +
                    " " + key(Action::walkRight) + ", look with the mouse, throw " + key(Action::throwSpear) +
                    ", pause " + key(Action::pause);
    for (const ActionRow& row : Bindings::table()) {
        const bool switchKey = row.action >= Action::sound && row.action <= Action::screenshot;
        if (switchKey) reminder.keys.push_back({key(row.action), row.label});
    }
    return reminder;
}

}  // namespace

void Game::openPauseMenu() {
    openScreen(std::make_unique<PauseMenu>(controlsReminder(bindings)));
    showPointer(true);
}

// The pointer resting where it was leaves the new screen's focus on its
// first row: only a move of it counts.
void Game::openScreen(std::unique_ptr<Screen> screen) {
    screens.push(std::move(screen));
    lastPointer.reset();
}

void Game::closeMenus() {
    screens.clear();
    controls.menuPresses.clear();
    controls.menuClick = false;
    controls.menuWheel = 0.0f;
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
    if (!controls.menuPresses.empty()) {
        menu.moves = controls.menuPresses.front().moves;
        menu.pressed = controls.menuPresses.front().input;
        controls.menuPresses.pop_front();
    }
    menu.pointerPressed = std::exchange(controls.menuClick, false);
    menu.wheel = std::exchange(controls.menuWheel, 0.0f);
    menu.pointerX = static_cast<float>(input.cursorX);
    menu.pointerY = static_cast<float>(input.cursorY);
    const glm::vec2 pointer(menu.pointerX, menu.pointerY);
    menu.pointerMoved = lastPointer && *lastPointer != pointer;
    lastPointer = pointer;
    menu.pointerDown = window != nullptr && glfwGetMouseButton(window, GLFW_MOUSE_BUTTON_LEFT) == GLFW_PRESS;
    return menu;
}

void Game::showMenus(const WindowReading& input) {
    if (screens.empty()) return;
    const MenuInput menu = menuInput(input);
    const bool drawn = menuLayer != nullptr;
    const float captionsRoom = settings.captions ? ScreenFeedback::captionsReach(height, settings.textScale) : 0.0f;
    if (drawn) menuLayer->begin(menu, width, height, settings.textScale, deltaTime, captionsRoom);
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
        openOptions();
        break;
    case ScreenAnswer::openControls:
        openControls();
        break;
    }
}
