#pragma once

#include "input/InputCode.h"

#include <optional>
#include <string>
#include <string_view>

// Keys and buttons by names a person can write in controls.ini: "W", "Up",
// "Space", "F5", "Keypad 8", "Mouse Left", "Pad A", "Pad Dpad Up".
class InputNames {
public:
    // The name controls.ini uses; empty for a code without one.
    static std::string fileName(InputCode input);
    // Any name fileName gives, in any letter case.
    static std::optional<InputCode> parse(std::string_view name);
    // What the Controls screen shows: the keyboard layout's own name for a
    // printable key (an AZERTY layout shows "Z" where W sits), else the file's
    // name. Needs GLFW initialised.
    static std::string shown(InputCode input);
};
