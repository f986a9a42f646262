#pragma once

// The player's function-key switches, each at the value a game without a
// remembered state starts with. Which ones the state file keeps, and under
// which keys, the function-key table says (app/ToggleKeys.cpp).
struct Switches {
    bool sound = true;
    bool wireframe = false;
    bool nearestSampling = false;
    // Set: the 3D passes draw at the scale that keeps frames within budget;
    // clear: always at the window's full resolution.
    bool automaticScale = true;
    bool shadows = true;
    bool culling = true;
    bool transparency = false;
    // The window fills its monitor.
    bool fullscreen = false;
    bool showFps = false;
    bool godMode = false;

    bool operator==(const Switches&) const = default;
};

// A switch the state file keeps: its key there and the switch.
struct KeptSwitch {
    const char* key;
    bool Switches::*flag;
};
