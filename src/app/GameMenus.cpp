/*
 * Each frame the menus get the pointer and hand back news, which is carried into the game: changed
 * settings, new bindings, lines to say, quitting or another round. Opening the pause menu and
 * running a menu frame both end by matching the cursor to whether a menu is up.
 */
#include "app/Game.h"

#include <cstring>
#include <string>

void Game::openPauseMenu() {
    menu.openPause();
    pointerForMenus();
}

// The pointer as it stands: the menus take the presses waiting for them.
void Game::showMenus(const WindowReading& input, float seconds) {
    MenuPointer pointer{static_cast<float>(input.cursorX), static_cast<float>(input.cursorY), false};
    // With no window the button counts as released.
    pointer.down = window != nullptr && glfwGetMouseButton(window, GLFW_MOUSE_BUTTON_LEFT) == GLFW_PRESS;
    takeMenuNews(menu.frame(pointer, width, height, seconds));
    pointerForMenus();
}

// A new round starts last, once the changed settings, bindings and difficulty are in place.
void Game::takeMenuNews(const MenuNews& news) {
    for (const SettingRow* row : news.changed) applySetting(*row);
    if (news.bindingsChanged) pad.rebind(bindings);
    if (news.welcomeLeft) play.chooseDifficulty(settings.difficulty);
    for (const std::string& line : news.said) say(line);
    if (news.quit) quit = true;
    if (news.playAgain) startNewRound();
}

// The rows whose values the game copied out of the settings; the rest it
// reads from them every frame, and the menus follow their own.
void Game::applySetting(const SettingRow& row) {
    struct Effect {
        const char* key;
        void (*apply)(Game& game);
    };
    static const Effect effects[] = {
        {"mouse_sensitivity", [](Game& game) { game.rebuildLook(); }},
        {"invert_mouse", [](Game& game) { game.rebuildLook(); }},
        {"gamepad_look_speed", [](Game& game) { game.rebuildLook(); }},
        {"raw_mouse_motion",
         [](Game& game) { game.cursor.chooseRawMotion(game.window, game.settings.rawMouseMotion); }},
        {"vsync", [](Game& game) { game.fitFramePace(); }},
        {"frame_cap", [](Game& game) { game.fitFramePace(); }},
        {"fullscreen", [](Game& game) { game.showFullscreen(game.settings.fullscreen); }},
    };
    // Keys are compared as text, and a row without an entry here passes through with no effect.
    for (const Effect& effect : effects) {
        if (std::strcmp(effect.key, row.key) == 0) effect.apply(*this);
    }
}

// Inversion is shared by mouse and pad, so a change to either one's look settings retunes both.
void Game::rebuildLook() {
    cursor.retune(settings.mouseSensitivity, settings.invertMouse);
    pad.retune(settings.gamepadLookSpeed, settings.invertMouse, bindings);
}

void Game::pointerForMenus() {
    // Acts only when the two disagree, so calling it every frame leaves a settled cursor alone.
    if (cursor.isFree() != menu.up()) cursor.free(window, menu.up());
}
