#pragma once

#include "files/Switches.h"
#include "renderer/RenderSwitches.h"
#include "screens/MenuInput.h"

#include <deque>
#include <optional>

// The player's switches and what the input callbacks latch for the next
// frame, owned by the game; the callbacks reach it through the window.
struct Controls {
    Switches switches;

    // An accepted throw click not yet taken by a frame, and an Escape press
    // likewise: a tap that begins and ends between two frames still counts.
    bool throwArmed = false;
    bool escapePressed = false;
    // What the menu on top has been asked and not yet taken, a press each
    // (a frame takes them all, in their order), and a click since the last
    // frame.
    struct MenuPress {
        MenuMoves moves;
        std::optional<InputCode> input;
    };
    std::deque<MenuPress> menuPresses;
    bool menuClick = false;
    // The wheel's notches since the last frame, for the menu on top.
    float menuWheel = 0.0f;

    // Seconds on the window system's clock: start of the current frame, and
    // the frame of the last accepted throw click.
    double frameTime = 0.0;
    double lastThrowTime = 0.0;

    // A throw click: accepted when more than the cooldown has passed since
    // the last accepted one, measured from the start of this frame.
    void clickThrow();

    RenderSwitches renderSwitches() const {
        return {switches.wireframe, switches.shadows, switches.culling, switches.transparency};
    }

    static constexpr double throwCooldownSeconds = 1.0;
};
