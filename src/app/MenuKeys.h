#pragma once

#include "input/MenuMoves.h"

// The keys every menu answers, whatever the bindings say: the arrows, Enter
// (and Space) to choose, Escape to go back, Pause to resume. A held arrow
// repeats; the others ask once a press.
class MenuKeys {
public:
    // The moves a GLFW key event asks for; none for other keys and releases.
    static MenuMoves moves(int key, int action);
};
