#include "app/Game.h"

void Game::onGamepad(const GLFWgamepadstate& state) { pad.give(state); }

// The menus' reading goes on in play too, so that the Start that opens the
// pause menu is no new press for it.
void Game::readGamepad(float seconds) {
    if (const std::optional<std::string> line = pad.look()) {
        say(*line);
        menu.noticePad(pad.connected());
    }
    const std::optional<Gamepad::Reading> reading = pad.read(seconds);
    padReading = reading ? reading->play : GamepadReading();
    if (!reading) return;
    if (!menu.up()) {
        if (padReading.pausePressed) openPauseMenu();
        return;
    }
    MenuPress press{reading->menus.moves, std::nullopt};
    if (reading->menus.button) press.input = InputCode{InputCode::Device::pad, *reading->menus.button};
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
