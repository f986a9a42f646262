#include "app/Game.h"

#include "app/ControlsReminder.h"
#include "hud/ScreenFeedback.h"
#include "screens/PauseMenu.h"
#include "screens/QuitConfirmScreen.h"
#include "screens/WelcomeScreen.h"

#include <string>
#include <utility>
#include <vector>

void Game::openPauseMenu() {
    openScreen(std::make_unique<PauseMenu>(
        [this] { return ControlsReminder::of(bindings, settings.escapeInPlay, gamepad >= 0); }));
    showPointer(true);
}

void Game::openWelcome() {
    openScreen(std::make_unique<WelcomeScreen>(
        settings, ControlsReminder::of(bindings, settings.escapeInPlay, gamepad >= 0),
        [this](const SettingRow& row) { applySetting(row); }, [this] { leaveWelcome(); }));
    showPointer(true);
}

void Game::leaveWelcome() {
    saveSettings();
    if (world.difficulty() != settings.difficulty) world.newRound(world.valley(), settings.difficulty);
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
// starts again from wherever the pointer was left. Freed, it rests in the
// window's corner, on no row: a click before it moves chooses nothing.
void Game::showPointer(bool shown) {
    look.forget();
    rawWatch.forget();
    if (window == nullptr) return;
    glfwSetInputMode(window, GLFW_CURSOR, shown ? GLFW_CURSOR_NORMAL : GLFW_CURSOR_DISABLED);
    if (shown) glfwSetCursorPos(window, 0.0, 0.0);
}

// The pointer as it stands, with the oldest press not yet taken.
MenuInput Game::menuInput(const WindowReading& input) {
    MenuInput menu;
    takePress(menu);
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

void Game::takePress(MenuInput& menu) {
    if (controls.menuPresses.empty()) return;
    menu.moves = controls.menuPresses.front().moves;
    menu.pressed = controls.menuPresses.front().input;
    controls.menuPresses.pop_front();
}

// The frame's first press goes with the drawing; every later one is answered
// in the same frame, so quick presses land at once and in their order.
void Game::showMenus(const WindowReading& input) {
    if (screens.empty()) return;
    MenuInput menu = menuInput(input);
    const bool drawn = menuLayer != nullptr;
    const float captionsRoom = settings.captions ? ScreenFeedback::captionsReach(height, settings.textScale) : 0.0f;
    if (drawn) menuLayer->begin(menu, width, height, settings.textScale, deltaTime, captionsRoom);
    const ScreenAnswer answer = screens.frame(menu, drawn);
    if (drawn) menuLayer->end();
    followAnswer(answer);
    menu.pointerMoved = false;
    menu.pointerPressed = false;
    while (!screens.empty() && !controls.menuPresses.empty()) {
        takePress(menu);
        followAnswer(screens.frame(menu, false));
    }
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
    case ScreenAnswer::askQuit:
        openScreen(std::make_unique<QuitConfirmScreen>());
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
