#pragma once

#include <optional>

struct GLFWwindow;

// The X server's own pointer, which GLFW hides behind a virtual cursor while
// the cursor is disabled.
class WindowPointer {
public:
    struct Position {
        int x = 0;
        int y = 0;
    };

    // Where the pointer is, in the window's pixels; nothing off the window's screen.
    static std::optional<Position> position(GLFWwindow* window);
    // Puts the pointer at a place in the window.
    static void warp(GLFWwindow* window, int x, int y);
};
