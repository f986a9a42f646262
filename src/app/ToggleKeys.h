#pragma once

#include <ostream>
#include <span>

// One function key's switch: the process-wide flag it flips and the line it
// writes, chosen by the flag's value before the press.
struct Toggle {
    int key;
    bool* flag;
    const char* messageWhenClear;
    const char* messageWhenSet;
};

// The function keys' switches: each press flips one process-wide flag and
// reports the change in a bracketed line.
class ToggleKeys {
public:
    // Every key that has a switch; the tests go through the same table.
    static std::span<const Toggle> table();

    // For a press of a function key with a flag: writes the message chosen by
    // the flag's old value to `out`, flips the flag and returns it. Returns
    // nullptr for releases, repeats and keys without a flag.
    static bool* toggle(int key, int action, std::ostream& out);
};
