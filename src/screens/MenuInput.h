#pragma once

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
    // One screen back; on the first page of the pause menu, quit.
    bool back = false;
    // Close every menu and play on (P, Pause, the pad's Start).
    bool resume = false;

    MenuMoves& operator|=(const MenuMoves& other) {
        up = up || other.up;
        down = down || other.down;
        left = left || other.left;
        right = right || other.right;
        choose = choose || other.choose;
        back = back || other.back;
        resume = resume || other.resume;
        return *this;
    }
};

// One key, mouse button or pad button that was pressed, as the bindings name
// inputs: what a screen that listens for a new binding takes.
struct PressedInput {
    enum class Device { key, mouseButton, padButton };
    Device device = Device::key;
    int code = 0;
};

// The frame's input for the screen on top.
struct MenuInput {
    MenuMoves moves;
    // The first press of the frame, for a screen listening for a binding.
    std::optional<PressedInput> pressed;
    // The pointer in window pixels, whether it moved since the last frame, and
    // the left button.
    float pointerX = 0.0f;
    float pointerY = 0.0f;
    bool pointerDown = false;
    bool pointerMoved = false;
    // A press since the last frame, even one already released.
    bool pointerPressed = false;
};
