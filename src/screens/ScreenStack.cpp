/*
 * Closes each screen by calling `leave()` before the pop destroys it, so the call still reaches a
 * live object; on an empty stack both methods do nothing.
 */
#include "screens/ScreenStack.h"

void ScreenStack::clear() {
    while (!screens.empty()) {
        screens.back()->leave();
        screens.pop_back();
    }
}

ScreenAnswer ScreenStack::frame(const MenuInput& input, bool draw) {
    if (screens.empty()) return ScreenAnswer::stay;
    Screen& screen = *screens.back();
    if (draw) screen.draw();
    const ScreenAnswer answer = screen.answer(input);
    if (answer != ScreenAnswer::back) return answer;
    screen.leave();
    screens.pop_back();
    return ScreenAnswer::stay;
}
