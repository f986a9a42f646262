#pragma once

#include "files/UsualWindow.h"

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
    // Raw motion is the mouse's own, without the desktop's acceleration, where
    // the system offers it. A pointer that reports places sends none: the
    // automatic choice notices and turns by the cursor's motion from then on.
    enum class RawMotion { automatic, on, off };
    RawMotion rawMouseMotion = RawMotion::automatic;
    // Radians a second the right stick turns the view at full tilt.
    float gamepadLookSpeed = 2.5f;
    float ambienceVolume = 1.0f;
    float effectsVolume = 1.0f;
    bool vsync = false;
    // Frames per second at most; 0 draws as fast as the machine can.
    int frameCap = 0;
    bool pauseWhenUnfocused = true;
    // The render scale the game starts with: automatic (true) or full.
    bool automaticScale = true;
    int width = UsualWindow::width;
    int height = UsualWindow::height;
    bool fullscreen = false;

    bool operator==(const Settings&) const = default;
};
