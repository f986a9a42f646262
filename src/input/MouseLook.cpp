#include "input/MouseLook.h"

MouseLook::Turn MouseLook::turn(double cursorX, double cursorY) {
    const std::optional<Position> previous = last;
    last = Position{cursorX, cursorY};
    if (!previous) {
        return {};
    }
    // Right turns the view right (the yaw falls) and forward looks up, unless
    // the player asked for it the other way.
    const double pitchSign = invert ? 1.0 : -1.0;
    return {static_cast<float>(-(cursorX - previous->x) * sensitivity),
            static_cast<float>(pitchSign * (cursorY - previous->y) * sensitivity)};
}
