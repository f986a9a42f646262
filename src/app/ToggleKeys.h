#pragma once

#include <ostream>

// The function keys' switches: each press flips one process-wide flag and
// reports the change in a bracketed line.
class ToggleKeys {
public:
    // For a press of a function key with a flag: writes the message chosen by
    // the flag's old value to `out`, flips the flag and returns it. Returns
    // nullptr for releases, repeats and keys without a flag.
    static bool* toggle(int key, int action, std::ostream& out);
};
