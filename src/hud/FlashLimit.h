#pragma once

#include "files/Settings.h"

#include <limits>

// Keeps a full-window effect from flashing more than three times a second:
// a rise the eye sees (more than a tenth of the effect's peak) comes at most
// once a third of a second, a smaller one (a tint held up frame by frame)
// whenever it likes. Times in seconds.
class FlashLimit {
public:
    static constexpr double shortestGap = 1.0 / 3.0;
    static constexpr float visibleRise = 0.1f;

    // Whether the effect may go from `current` to `target` at `now`; a
    // visible rise that is let through starts the next gap.
    bool allows(double now, float current, float target);

    // How strong the flashes are at the player's choice: 1 in full.
    static float share(Settings::Flashes flashes);

private:
    double lastRise = -std::numeric_limits<double>::infinity();
};
