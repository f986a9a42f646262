/*
 * Works out from the window's state whether the world holds still and how long a frame must last,
 * then sleeps for what is left of it; rest() takes the shortest frame that pace() gives.
 */
#include "app/FrameRest.h"

#include <algorithm>
#include <chrono>
#include <thread>

FrameRest::Pace FrameRest::pace(const Window& window, bool pauseWhenUnfocused, int frameCap, Hold hold) {
    const bool lostFocus = window.everFocused && !window.focused;
    const bool away = window.iconified || lostFocus;
    const bool restsAway = pauseWhenUnfocused && window.everFocused && away;
    Pace pace;
    pace.paused = restsAway || hold.menu || hold.roundOver;
    pace.showPausedLabel = restsAway && !hold.menu && !hold.roundOver;
    // With the window away, a cap of 60 gives max(1/60, 1/10) = 0.1 s, while a cap of 5 keeps its
    // longer 0.2 s.
    const double capped = frameCap > 0 ? 1.0 / frameCap : 0.0;
    // A menu or the game-over panel answers at the pace of play: only a
    // window away rests.
    pace.shortestFrame = away ? std::max(capped, 1.0 / restingRate) : capped;
    return pace;
}

void FrameRest::rest(double frameStart, double now, double shortestFrame) {
    const double left = shortestFrame - (now - frameStart);
    if (left > 0.0) {
        std::this_thread::sleep_for(std::chrono::duration<double>(left));
    }
}
