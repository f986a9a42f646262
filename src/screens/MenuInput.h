#pragma once

#include "input/InputCode.h"
#include "input/MenuMoves.h"

#include <optional>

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
