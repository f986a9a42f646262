/*
 * Moves the window between its own place and a whole monitor, and reads the drawn frame back for
 * the screenshot writer. The key handlers run once the setting has been flipped, so they only
 * follow it and have the menus keep it. The place stored on the way to full screen is the one the
 * way back uses.
 */
#include "app/Game.h"

#include "files/UserFiles.h"

#include <algorithm>
#include <ctime>
#include <utility>

namespace {

// Length two spans share, 0 when they are apart. A window at 1800, 400 wide, shares 1920 - 1800 =
// 120 with a monitor spanning 0 to 1920 and 280 with one spanning 1920 to 3840.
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
        // Strictly greater, so of two monitors showing equal areas the first listed wins.
        if (area > bestArea) {
            bestArea = area;
            best = monitors[i];
        }
    }
    return best;
}

}  // namespace

// The keys flip what Options shows: the choice outlives the run as one made
// there does.
void Game::applyFullscreen(Game& game) {
    game.showFullscreen(game.settings.fullscreen);
    game.menu.keepSettings();
}

void Game::applyRenderScale(Game& game) { game.menu.keepSettings(); }

void Game::showFullscreen(bool full) {
    // A repeated call must stop here: going on while already full screen would overwrite the
    // stored place with the monitor's own.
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
        // With no stored place the window goes to 0, 0 at the size last read.
        const WindowPlace place = windowedPlace.value_or(WindowPlace{0, 0, width, height});
        glfwSetWindowMonitor(window, nullptr, place.x, place.y, place.width, place.height, GLFW_DONT_CARE);
    }
    // The pointer jumps with the window: no turn from that.
    cursor.forget();
}

void Game::takeScreenshot() {
    ScreenshotWriter::Picture picture;
    glfwGetFramebufferSize(window, &picture.width, &picture.height);
    if (picture.width <= 0 || picture.height <= 0) return;
    // Three bytes a pixel: 1920 by 1080 takes 6,220,800. The cast comes first so that the product
    // is not computed in int.
    picture.pixels.resize(static_cast<std::size_t>(picture.width) * picture.height * 3);
    GLint readFramebuffer = 0;
    glGetIntegerv(GL_READ_FRAMEBUFFER_BINDING, &readFramebuffer);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, 0);
    // The loop calls this before it swaps, while the finished frame is still in the back buffer.
    glReadBuffer(GL_BACK);
    // Rows of three bytes are packed, not padded to four.
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    // GL gives the bottom row first.
    glReadPixels(0, 0, picture.width, picture.height, GL_BGR, GL_UNSIGNED_BYTE, picture.pixels.data());
    glPixelStorei(GL_PACK_ALIGNMENT, 4);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, static_cast<GLuint>(readFramebuffer));
    if (!screenshots) screenshots = std::make_unique<ScreenshotWriter>(UserFiles::screenshotFolder());
    screenshots->save(std::move(picture), std::time(nullptr));
}

void Game::reportScreenshots() {
    if (!screenshots) return;
    for (const std::string& line : screenshots->reports()) say(line);
}
