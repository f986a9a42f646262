#pragma once

// What the menus are asked in one frame, whichever device asked it: the
// keyboard, the mouse and the pad all come down to these.
struct MenuMoves {
    bool up = false;
    bool down = false;
    // Step the focused value down or up by one.
    bool left = false;
    bool right = false;
    bool choose = false;
    // One screen back; on the first page of the pause menu, play on.
    bool back = false;
    // Close every menu and play on (P, Pause, the pad's Start).
    bool resume = false;

    bool any() const { return up || down || left || right || choose || back || resume; }
};
