#include "input/WindowPointer.h"

#include <GLFW/glfw3.h>
#define GLFW_EXPOSE_NATIVE_X11
#include <GLFW/glfw3native.h>

// On GLFW's own connection: the reply comes after every event the server sent
// before it, so those reach GLFW at the next poll.
std::optional<WindowPointer::Position> WindowPointer::position(GLFWwindow* window) {
    Window root = 0;
    Window child = 0;
    int rootX = 0;
    int rootY = 0;
    Position inWindow;
    unsigned int buttons = 0;
    if (!XQueryPointer(glfwGetX11Display(), glfwGetX11Window(window), &root, &child, &rootX, &rootY, &inWindow.x,
                       &inWindow.y, &buttons)) {
        return std::nullopt;
    }
    return inWindow;
}

void WindowPointer::warp(GLFWwindow* window, int x, int y) {
    Display* display = glfwGetX11Display();
    XWarpPointer(display, None, glfwGetX11Window(window), 0, 0, 0, 0, x, y);
    XFlush(display);
}
