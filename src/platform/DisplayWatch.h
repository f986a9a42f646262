#pragma once

struct GLFWwindow;

// What X reports about the game's window and display, in the game's words.
// A window destroyed by another client ends the game as its close button does;
// a lost connection to the display (the server gone, or the game's client
// killed) ends it with one line and exit code 1. Without this, Xlib prints
// its own dump and exits from wherever the error arrived.
class DisplayWatch {
public:
    // Installs the handlers for the display of `window`, once it exists.
    static void watch(GLFWwindow* window);

    // GLFW 3.3 sets Xlib's default error handler back whenever it releases its
    // own (it does so inside glfwCreateWindow): put ours back before the frame
    // touches the window.
    static void keepHandlers();

    // A window another client destroyed makes every request on it or on its
    // GLX drawable fail from then on, whatever the error's code. A failed
    // request about any other resource (a BadWindow included) is not the
    // game's window being lost.
    static bool aboutGameWindow(unsigned long resource, unsigned long window, unsigned long drawable);
};
