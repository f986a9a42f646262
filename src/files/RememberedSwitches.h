#pragma once

// The function-key switches the game keeps from one run to the next, each at
// the value a game without a remembered state starts with.
struct RememberedSwitches {
    bool sound = true;
    bool wireframe = false;
    bool nearestSampling = false;
    bool automaticScale = true;
    bool shadows = true;
    bool culling = true;
    bool transparency = false;
    bool fullscreen = false;

    bool operator==(const RememberedSwitches&) const = default;
};
