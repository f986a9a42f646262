#pragma once

// How the frame loop paces itself and whether the rules run, from the state
// of the window and the player's settings.
class FrameRest {
public:
    struct Window {
        bool focused = false;
        // Whether the window had the focus at any time: under a bare X server
        // with no window manager it never gets it, and must not pause for that.
        bool everFocused = false;
        bool iconified = false;
    };

    // What holds the world still besides the window.
    struct Hold {
        // A menu is up over play.
        bool menu = false;
        // The game-over screen waits for the player's choice.
        bool roundOver = false;
    };

    struct Pace {
        // The animals, the spear, the bird and the fire hold still.
        bool paused = false;
        // Resting while the window is away: a menu or the end of a round
        // says enough by itself.
        bool showPausedLabel = false;
        // The least time from one frame's start to the next's, in seconds.
        double shortestFrame = 0.0;
    };

    // Frames per second while the window is minimised or has lost the focus.
    static constexpr double restingRate = 10.0;

    // `frameCap` 0 means no cap. A world held still under a menu runs at the
    // pace of play; only a window away rests.
    static Pace pace(const Window& window, bool pauseWhenUnfocused, int frameCap, Hold hold);

    // Sleeps, without spinning, until `shortestFrame` seconds have passed
    // since `frameStart`; `now` and `frameStart` are on the same clock.
    static void rest(double frameStart, double now, double shortestFrame);
};
