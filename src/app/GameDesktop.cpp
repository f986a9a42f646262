#include "app/Game.h"

#include <algorithm>

namespace {

int overlap(int start, int length, int otherStart, int otherLength) {
    return std::max(0, std::min(start + length, otherStart + otherLength) - std::max(start, otherStart));
}

// The monitor that shows most of the window; the primary one if none does.
GLFWmonitor* monitorOf(GLFWwindow* window) {
    int x = 0, y = 0, w = 0, h = 0;
    glfwGetWindowPos(window, &x, &y);
    glfwGetWindowSize(window, &w, &h);
    int count = 0;
    GLFWmonitor** monitors = glfwGetMonitors(&count);
    GLFWmonitor* best = glfwGetPrimaryMonitor();
    long bestArea = 0;
    for (int i = 0; i < count; ++i) {
        int mx = 0, my = 0;
        glfwGetMonitorPos(monitors[i], &mx, &my);
        const GLFWvidmode* mode = glfwGetVideoMode(monitors[i]);
        if (mode == nullptr) continue;
        const long area = static_cast<long>(overlap(x, w, mx, mode->width)) * overlap(y, h, my, mode->height);
        if (area > bestArea) {
            bestArea = area;
            best = monitors[i];
        }
    }
    return best;
}

}  // namespace

void Game::applyFullscreen(Game& game) { game.showFullscreen(game.controls.fullscreen); }

void Game::showFullscreen(bool full) {
    if (window == nullptr || full == (glfwGetWindowMonitor(window) != nullptr)) return;
    if (full) {
        WindowPlace place;
        glfwGetWindowPos(window, &place.x, &place.y);
        glfwGetWindowSize(window, &place.width, &place.height);
        windowedPlace = place;
        GLFWmonitor* monitor = monitorOf(window);
        const GLFWvidmode* mode = glfwGetVideoMode(monitor);
        if (monitor == nullptr || mode == nullptr) return;
        glfwSetWindowMonitor(window, monitor, 0, 0, mode->width, mode->height, mode->refreshRate);
    } else {
        const WindowPlace place = windowedPlace.value_or(WindowPlace{0, 0, width, height});
        glfwSetWindowMonitor(window, nullptr, place.x, place.y, place.width, place.height, GLFW_DONT_CARE);
    }
    // The pointer jumps with the window: no turn from that.
    look.forget();
    rawWatch.forget();
}
