#pragma once

#include "files/Settings.h"
#include "files/Switches.h"
#include "input/Bindings.h"

#include <ostream>
#include <span>
#include <variant>

class Game;

// Where a key's flag lives: among the play switches, or in the settings when
// Options shows it too (full screen, the render scale), so that one value is
// both the key's and the row's.
using ToggleFlag = std::variant<bool Switches::*, bool Settings::*>;

// What the function keys flip: the game's switches and its settings.
struct ToggledValues {
    Switches& switches;
    Settings& settings;
};

// One function key's switch: the action whose key flips it (its default key
// is the action's in the bindings' table, unless the player chose another),
// the flag it flips, its key in the state file (null: not kept between runs,
// or a setting, which the settings file keeps), the line it writes (chosen by
// the flag's value before the press), what --help says it does and what else
// a flip sets off.
struct Toggle {
    Action action;
    ToggleFlag flag;
    const char* stateKey;
    const char* messageWhenClear;
    const char* messageWhenSet;
    const char* help;
    // A key that flips the switch too when held with Alt, whatever the
    // bindings: a habit of other programs (0: none).
    int altKey;
    // Run after the flip; null when the flag alone says everything.
    void (*effect)(Game& game);
};

// The function keys' switches: each press flips one flag and reports the
// change in a bracketed line. Adding a key is adding a row here and an action
// in the bindings; the state file's keys and the keys' lines in --help come
// from the same rows.
class ToggleKeys {
public:
    // Every key that has a switch; the tests go through the same table.
    static std::span<const Toggle> table();

    // The flag a row flips, in `values`.
    static bool& flagOf(const Toggle& toggle, ToggledValues values);

    // For a press of the key or button `bindings` give a switch: writes the
    // message chosen by the flag's old value to `out`, flips the flag in
    // `values` and returns the row. Returns nullptr for releases, repeats
    // and other inputs.
    static const Toggle* toggle(InputCode input, int action, const Bindings& bindings, ToggledValues values,
                                std::ostream& out);

    // The row whose switch Alt and `key` flip, or nullptr.
    static const Toggle* withAlt(int key);

    // The switches the state file keeps, in the table's order.
    static std::span<const KeptSwitch> kept();

    // One line a key, as --help lists them.
    static void printHelp(std::ostream& out);
};
