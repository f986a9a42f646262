#pragma once

// What the player may set in the settings file, each member at the value the
// game plays with when nothing is set.
struct Settings {
    // GLFW asserts on a negative side, X carries sides in 16 bits, and 16384
    // is the widest viewport of Mesa's llvmpipe.
    static constexpr int largestWindowSide = 16384;
    static constexpr int highestFrameCap = 1000;

    // Radians of turn per pixel of mouse motion.
    float mouseSensitivity = 0.005f;
    bool invertMouse = false;
    // Where the system offers it. A synthetic pointer (xdotool's absolute
    // moves under Xvfb) sends no raw motion, so scripts turn it off.
    bool rawMouseMotion = true;
    float ambienceVolume = 1.0f;
    float effectsVolume = 1.0f;
    bool vsync = false;
    // Frames per second at most; 0 draws as fast as the machine can.
    int frameCap = 0;
    bool pauseWhenUnfocused = true;
    // The render scale the game starts with: automatic (true) or full.
    bool automaticScale = true;
    int width = 1280;
    int height = 720;
    bool fullscreen = false;

    bool operator==(const Settings&) const = default;
};
