/*
 * Feeds cursor readings to the look and watches whether raw motion really arrives. chooseRawMotion
 * starts the watch for the automatic choice alone; correct then compares GLFW's cursor with the
 * window system's pointer until travel is found missing, and from that frame on works without raw
 * motion until chooseRawMotion is called again.
 */
#include "input/CursorLook.h"

#include "input/WindowPointer.h"
#include "language/Translate.h"

void CursorLook::chooseRawMotion(GLFWwindow* window, Settings::RawMotion choice) {
    if (window == nullptr) return;
    const bool supported = glfwRawMouseMotionSupported() == GLFW_TRUE;
    const bool raw = choice != Settings::RawMotion::off && supported;
    if (supported) glfwSetInputMode(window, GLFW_RAW_MOUSE_MOTION, raw ? GLFW_TRUE : GLFW_FALSE);
    watchingRawMotion = raw && choice == Settings::RawMotion::automatic;
}

std::optional<std::string> CursorLook::correct(GLFWwindow* window, bool focused, double& cursorX, double& cursorY,
                                               int width, int height) {
    std::optional<std::string> line;
    // An unfocused window or an unknown pointer position skips the comparison for this frame, and
    // the watch goes on.
    const std::optional<WindowPointer::Position> pointer =
        watchingRawMotion && focused ? WindowPointer::position(window) : std::nullopt;
    const std::optional<RawMotionWatch::Travel> missed =
        pointer ? rawWatch.read({cursorX, cursorY, pointer->x, pointer->y, width, height}) : std::nullopt;
    if (missed) {
        watchingRawMotion = false;
        glfwSetInputMode(window, GLFW_RAW_MOUSE_MOTION, GLFW_FALSE);
        // GLFW counts the next cursor motion from the centre, where it last
        // put the pointer: the missed travel is counted here instead, once.
        WindowPointer::warp(window, width / 2, height / 2);
        missedX += missed->x;
        missedY += missed->y;
        line = tr("[mouse: this pointer sends no raw motion; turning by the cursor]");
    }
    // Added on each call, not just once: with 40 pixels missed, a cursor at 100 reads 140 now and
    // 150 after moving 10 more, so the look sees no jump back.
    cursorX += missedX;
    cursorY += missedY;
    return line;
}

void CursorLook::forget() {
    look.forget();
    rawWatch.forget();
}

void CursorLook::free(GLFWwindow* window, bool show) {
    shown = show;
    forget();
    if (window == nullptr) return;
    glfwSetInputMode(window, GLFW_CURSOR, show ? GLFW_CURSOR_NORMAL : GLFW_CURSOR_DISABLED);
    if (show) glfwSetCursorPos(window, 0.0, 0.0);
}
