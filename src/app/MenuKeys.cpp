/*
 * Turns one GLFW key event into menu moves by looking the key up in a constant table.
 */
#include "app/MenuKeys.h"

#include <GLFW/glfw3.h>

namespace {

struct MenuKey {
    int key;
    // Names the flag to set, so several keys can share one: both Enter keys and Space set choose.
    bool MenuMoves::*move;
    bool repeats;
};

const MenuKey menuKeys[] = {
    {GLFW_KEY_UP, &MenuMoves::up, true},         {GLFW_KEY_DOWN, &MenuMoves::down, true},
    {GLFW_KEY_LEFT, &MenuMoves::left, true},     {GLFW_KEY_RIGHT, &MenuMoves::right, true},
    {GLFW_KEY_ENTER, &MenuMoves::choose, false}, {GLFW_KEY_KP_ENTER, &MenuMoves::choose, false},
    {GLFW_KEY_SPACE, &MenuMoves::choose, false}, {GLFW_KEY_ESCAPE, &MenuMoves::back, false},
    {GLFW_KEY_PAUSE, &MenuMoves::resume, false},
};

}  // namespace

MenuMoves MenuKeys::moves(int key, int action) {
    MenuMoves moves;
    for (const MenuKey& row : menuKeys) {
        // A release fits neither case; a held Enter sends GLFW_REPEAT, which its row refuses.
        const bool asks = action == GLFW_PRESS || (action == GLFW_REPEAT && row.repeats);
        if (row.key == key && asks) moves.*row.move = true;
    }
    return moves;
}
