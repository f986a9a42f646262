#pragma once

// What the game reads from the window each frame: the walking keys, the
// window's size and the cursor; gathered at the GLFW edge so the rules
// themselves are plain code. Escape and the throw click are not in here: they
// arrive as events through the callbacks, so a tap shorter than a frame is never missed.
struct WindowReading {
    // The cursor is where GLFW says it is: unbounded while it is disabled.
    bool closeRequested = false;
    bool forward = false;  // W
    bool back = false;     // S
    bool right = false;    // D
    bool left = false;     // A
    int windowWidth = 0;
    int windowHeight = 0;
    double cursorX = 0.0;
    double cursorY = 0.0;

    // Nothing pressed and the cursor at the centre of a window of this size:
    // once the look has its first reading, the view holds still.
    static WindowReading still(int width, int height) {
        WindowReading input;
        input.windowWidth = width;
        input.windowHeight = height;
        input.cursorX = width / 2;
        input.cursorY = height / 2;
        return input;
    }
};
