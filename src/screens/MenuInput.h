#pragma once

#include "input/InputCode.h"

#include <optional>

// What the menus are asked in one frame, whichever device asked it: the
// keyboard, the mouse and the pad all come down to these.
struct MenuMoves {
    bool up = false;
    bool down = false;
    // Step the focused value down or up by one.
    bool left = false;
    bool right = false;
    bool choose = false;
    // One screen back; on the first page of the pause menu, play on.
    bool back = false;
    // Close every menu and play on (P, Pause, the pad's Start).
    bool resume = false;

    bool any() const { return up || down || left || right || choose || back || resume; }
};

// The frame's input for the screen on top.
struct MenuInput {
    MenuMoves moves;
    // The first key or button pressed in the frame, for a screen listening
    // for a binding.
    std::optional<InputCode> pressed;
    // The pointer in window pixels, whether it moved since the last frame, and
    // the left button.
    float pointerX = 0.0f;
    float pointerY = 0.0f;
    bool pointerDown = false;
    bool pointerMoved = false;
    // A press since the last frame, even one already released.
    bool pointerPressed = false;
    // Notches of the wheel since the last frame, away from the player
    // positive.
    float wheel = 0.0f;
};
