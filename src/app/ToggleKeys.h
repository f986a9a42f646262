#pragma once

#include "app/Controls.h"

#include <ostream>
#include <span>

class Game;

// One function key's switch: the flag it flips, its key in the state file
// (null: not kept between runs), the line it writes (chosen by the flag's
// value before the press), its line in --help and what else a flip sets off.
struct Toggle {
    int key;
    bool Switches::*flag;
    const char* stateKey;
    const char* messageWhenClear;
    const char* messageWhenSet;
    // The key as --help names it, and what it does there.
    const char* keyName;
    const char* help;
    // Run after the flip; null when the flag alone says everything.
    void (*effect)(Game& game);
};

// The function keys' switches: each press flips one flag and reports the
// change in a bracketed line. Adding a key is adding a row; the state file's
// keys and the keys' lines in --help come from the same rows.
class ToggleKeys {
public:
    // Every key that has a switch; the tests go through the same table.
    static std::span<const Toggle> table();

    // For a press of a function key with a switch: writes the message chosen
    // by the flag's old value to `out`, flips the flag in `controls` and
    // returns the row. Returns nullptr for releases, repeats and other keys.
    static const Toggle* toggle(int key, int action, Switches& switches, std::ostream& out);

    // The switches the state file keeps, in the table's order.
    static std::span<const KeptSwitch> kept();

    // One line a key, as --help lists them.
    static void printHelp(std::ostream& out);
};
