#include "platform/DisplayWatch.h"

#include "console/FatalError.h"
#include "language/Translate.h"

#include <GLFW/glfw3.h>
#define GLFW_EXPOSE_NATIVE_X11
#define GLFW_EXPOSE_NATIVE_GLX
#include <GLFW/glfw3native.h>

#include <csignal>
#include <cstdio>

namespace {

GLFWwindow* watched = nullptr;
XID watchedIds[2] = {0, 0};  // the X window and its GLX drawable
bool windowLost = false;
bool otherErrorReported = false;

// Runs inside Xlib: it may make no request of the server. Once the window is
// gone, the errors that follow say nothing new.
int onProtocolError(Display* display, XErrorEvent* error) {
    if (DisplayWatch::aboutGameWindow(error->resourceid, watchedIds[0], watchedIds[1])) {
        windowLost = true;
        if (watched != nullptr) glfwSetWindowShouldClose(watched, GLFW_TRUE);
    } else if (!windowLost && !otherErrorReported) {
        // One failed request is no reason to stop; the first is worth a line.
        char text[160];
        XGetErrorText(display, error->error_code, text, sizeof text);
        std::fprintf(stderr, "X error: %s (request %d)\n", text, error->request_code);
        otherErrorReported = true;
    }
    return 0;
}

// Xlib exits when this returns, so it never does.
int onLostConnection(Display*) {
    fatalError(tr("lost the connection to the display"));
    return 0;
}

}  // namespace

bool DisplayWatch::aboutGameWindow(unsigned long resource, unsigned long window, unsigned long drawable) {
    return resource != 0 && (resource == window || resource == drawable);
}

void DisplayWatch::watch(GLFWwindow* window) {
    watched = window;
    watchedIds[0] = glfwGetX11Window(window);
    watchedIds[1] = glfwGetGLXWindow(window);
    // A write to a connection the server has closed would otherwise end the
    // game by SIGPIPE before Xlib could report the connection broken.
    std::signal(SIGPIPE, SIG_IGN);
    keepHandlers();
}

void DisplayWatch::keepHandlers() {
    XSetErrorHandler(onProtocolError);
    XSetIOErrorHandler(onLostConnection);
}
