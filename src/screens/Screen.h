#pragma once

#include "screens/MenuInput.h"
#include "screens/ScreenWords.h"

// What the screen on top asks of the game after a frame.
enum class ScreenAnswer { stay, back, resume, quit, askQuit, playAgain, openOptions, openControls };

// One menu screen: each frame it draws its panel (inside a frame the menu
// layer began), then takes the frame's input with what the pointer did to
// the rows it drew.
class Screen {
public:
    virtual ~Screen() = default;

    virtual void draw() = 0;
    virtual ScreenAnswer answer(const MenuInput& input) = 0;
    // Waiting for any key or button to give an action: the function keys
    // are then not the game's.
    virtual bool listening() const { return false; }
    // The screen is left, by going back or by closing every menu.
    virtual void leave() {}
    // What the screen shows now, in words, for narration.
    virtual ScreenWords words() const = 0;
};
