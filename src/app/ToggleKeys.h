#pragma once

#include "app/Controls.h"

#include <ostream>
#include <span>

class Game;

// One function key's switch: the flag it flips, the line it writes (chosen
// by the flag's value before the press) and what else a flip sets off.
struct Toggle {
    int key;
    bool Controls::*flag;
    const char* messageWhenClear;
    const char* messageWhenSet;
    // Run after the flip; null when the flag alone says everything.
    void (*effect)(Game& game);
};

// The function keys' switches: each press flips one flag and reports the
// change in a bracketed line. Adding a key is adding a row.
class ToggleKeys {
public:
    // Every key that has a switch; the tests go through the same table.
    static std::span<const Toggle> table();

    // For a press of a function key with a switch: writes the message chosen
    // by the flag's old value to `out`, flips the flag in `controls` and
    // returns the row. Returns nullptr for releases, repeats and other keys.
    static const Toggle* toggle(int key, int action, Controls& controls, std::ostream& out);
};
