#pragma once

#include "hud/FlashLimit.h"

// How red the screen's edges are after the player is hurt: a moderate tint at
// once, stronger the less health is left, gone after a short fade; a new
// flash of it waits for the FlashLimit. Times in seconds, health from 0
// (dead) to 1 (full).
class HurtFade {
public:
    static constexpr double fadesFor = 0.4;
    static constexpr float fullHealthTint = 0.2f;
    static constexpr float strongestTint = 0.35f;

    // False when the limit held the tint back: it fades on as it was.
    bool hurt(double now, float health);
    // No tint left; the limit still counts the flashes it has seen.
    void clear() { peak = 0.0f; }
    // Opacity of the tint at the very edge: 0 when idle.
    float strength(double now) const;

private:
    double last = 0.0;
    float peak = 0.0f;
    FlashLimit limit;
};
