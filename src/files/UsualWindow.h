#pragma once

// The window the game opens unless told otherwise, and the one its look was
// tuned in: the light's frustum keeps this shape at every window size.
struct UsualWindow {
    static constexpr int width = 1280;
    static constexpr int height = 720;
};
