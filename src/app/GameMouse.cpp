#include "app/Game.h"

#include "input/WindowPointer.h"
#include "language/Translate.h"

void Game::watchRawMotion(WindowReading& input) {
    if (!watchingRawMotion || !windowState.focused) return;
    const std::optional<WindowPointer::Position> pointer = WindowPointer::position(window);
    if (!pointer) return;
    const std::optional<RawMotionWatch::Travel> missed =
        rawWatch.read({input.cursorX, input.cursorY, pointer->x, pointer->y, input.windowWidth, input.windowHeight});
    if (!missed) return;
    watchingRawMotion = false;
    glfwSetInputMode(window, GLFW_RAW_MOUSE_MOTION, GLFW_FALSE);
    // GLFW counts the next cursor motion from the centre, where it last put
    // the pointer: the missed travel is counted here instead, once.
    WindowPointer::warp(window, input.windowWidth / 2, input.windowHeight / 2);
    missedX += missed->x;
    missedY += missed->y;
    say(tr("[mouse: this pointer sends no raw motion; turning by the cursor]"));
}
