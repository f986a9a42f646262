#pragma once

// The player's function-key switches, each at the value a game without a
// remembered state starts with. Which ones the state file keeps, and under
// which keys, the function-key table says (app/ToggleKeys.cpp). Full screen
// and the render scale are settings: Options shows them as well.
struct Switches {
    bool sound = true;
    bool wireframe = false;
    bool nearestSampling = false;
    bool shadows = true;
    bool culling = true;
    bool transparency = false;
    bool showFps = false;
    bool godMode = false;

    bool operator==(const Switches&) const = default;
};

// A switch the state file keeps: its key there and the switch.
struct KeptSwitch {
    const char* key;
    bool Switches::*flag;
};
