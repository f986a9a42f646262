#pragma once

#include "Rgba.h"

#include <initializer_list>
#include <vector>

// Piecewise-linear colour gradient over stops at increasing positions.
class ColorRamp {
public:
    struct Stop {
        float position;
        Rgba colour;
    };

    ColorRamp(std::initializer_list<Stop> stops);

    // Colour at t; clamped to the first and last stop outside their range.
    Rgba at(float t) const;

private:
    std::vector<Stop> stops;
};
