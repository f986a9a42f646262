#pragma once

#include "files/UsualWindow.h"
#include "rules/Camera.h"
#include "rules/Difficulty.h"
#include "rules/ValleyChoice.h"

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
    // Set: the 3D passes draw at the scale that keeps frames within budget;
    // clear: always at the window's full resolution. F5 flips it too.
    bool automaticScale = true;
    int width = UsualWindow::width;
    int height = UsualWindow::height;
    // The window fills its monitor; F11 and Alt+Enter flip it too.
    bool fullscreen = false;

    // Each significant sound as a line of text, with the side it comes from.
    bool captions = false;
    // An animal close by but out of view gets a mark at the window's edge.
    bool threatMarks = true;
    // Vertical, in degrees: the default is the view the game always had.
    static constexpr float narrowestFieldOfView = 60.0f;
    static constexpr float widestFieldOfView = 100.0f;
    float fieldOfView = Camera::usualFieldOfView;
    Difficulty difficulty = Difficulty::normal;
    // Every text of the HUD, the panels, the captions and the menus.
    static constexpr float smallestTextScale = 0.75f;
    static constexpr float largestTextScale = 2.0f;
    float textScale = 1.0f;
    // The hurt tint and the marks' flashes: full, softer, or none.
    enum class Flashes { full, reduced, off };
    Flashes screenFlashes = Flashes::full;
    ValleyChoice valley;
    // The language of the game's words; system follows the desktop.
    enum class LanguageChoice { system, en, de, es, fr, pl, ru };
    LanguageChoice language = LanguageChoice::system;
    // The menus, the game-over panel and the messages spoken through the
    // desktop's speech service.
    bool narration = false;
    // Escape in play ends the game at once, or opens the pause menu.
    enum class EscapeInPlay { quit, menu };
    EscapeInPlay escapeInPlay = EscapeInPlay::quit;

    bool operator==(const Settings&) const = default;
};
