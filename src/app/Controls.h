#pragma once

#include "files/RememberedSwitches.h"
#include "renderer/RenderSwitches.h"

// The player's switches and what the input callbacks latch for the next
// frame, owned by the game; the callbacks reach it through the window.
struct Controls {
    bool soundEnabled = true;
    bool showFps = false;
    bool wireframe = false;
    bool nearestSampling = false;
    bool godMode = false;
    bool shadowsEnabled = true;
    bool cullingEnabled = true;
    bool transparencyEnabled = false;
    // Set: the 3D passes draw at the scale that keeps frames within budget;
    // clear: always at the window's full resolution.
    bool automaticScale = true;
    // The window fills its monitor.
    bool fullscreen = false;

    // An accepted throw click not yet taken by a frame, and an Escape press
    // likewise: a tap that begins and ends between two frames still counts.
    bool throwArmed = false;
    bool escapePressed = false;
    // The game-over screen's "play again", not yet taken by a frame.
    bool newRoundAsked = false;
    // The player's pause: the world holds still until P or a click. Never
    // remembered between runs.
    bool paused = false;

    // Seconds on the window system's clock: start of the current frame, and
    // the frame of the last accepted throw click.
    double frameTime = 0.0;
    double lastThrowTime = 0.0;

    // A throw click: accepted when more than the cooldown has passed since
    // the last accepted one, measured from the start of this frame.
    void clickThrow();

    // The switches a game keeps for the next one, and taking them back.
    RememberedSwitches remembered() const;
    void restore(const RememberedSwitches& switches);

    RenderSwitches renderSwitches() const {
        return {wireframe, shadowsEnabled, cullingEnabled, transparencyEnabled};
    }

    static constexpr double throwCooldownSeconds = 1.0;
};
