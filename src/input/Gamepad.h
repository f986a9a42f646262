#pragma once

#include "input/Bindings.h"
#include "input/GamepadMapping.h"
#include "input/PadNavigation.h"

#include <optional>
#include <string>

// The first gamepad the window system knows, or states given from outside:
// each frame's state turned at once into play's walk, look and throw and
// into the menus' moves, so that a press is new for both or for neither.
class Gamepad {
public:
    Gamepad(float lookSpeed, bool invert, const Bindings& bindings);

    // Looks for a pad among the joysticks: the line for the player when one
    // came or went since the last look.
    std::optional<std::string> look();
    bool connected() const { return slot >= 0; }

    // The state for the next read, as the window system gives it while a
    // pad is there: a button or a stick is held for as many reads as it is given.
    void give(const GLFWgamepadstate& state) { given = state; }

    struct Reading {
        GamepadReading play;
        PadNavigation::Reading menus;
    };
    // The connected pad's state, or the one given, `seconds` after the last
    // read; none without either.
    std::optional<Reading> read(float seconds);

    // The look's speed and sign, and the throw's and the pause's buttons, as
    // the settings and the bindings give them now.
    void retune(float lookSpeed, bool invert, const Bindings& bindings);
    void rebind(const Bindings& bindings) { mapping.rebind(bindings); }

private:
    // The joystick slot of the pad in use, -1 for none.
    int slot = -1;
    std::optional<GLFWgamepadstate> given;
    GamepadMapping mapping;
    PadNavigation navigation;
};
