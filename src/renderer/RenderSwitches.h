#pragma once

// The function keys' choices that change how a frame is drawn.
struct RenderSwitches {
    bool wireframe = false;
    bool shadows = true;
    bool culling = true;
    bool transparency = false;
};
