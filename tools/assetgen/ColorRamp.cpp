/*
 * Walks the stops to the first one at or beyond t and blends from the stop before it.
 */
#include "ColorRamp.h"

ColorRamp::ColorRamp(std::initializer_list<Stop> stops) : stops(stops) {}

Rgba ColorRamp::at(float t) const {
    // Needs at least one stop, since front() of an empty vector is undefined.
    if (t <= stops.front().position) {
        return stops.front().colour;
    }
    for (std::size_t i = 1; i < stops.size(); ++i) {
        const Stop& upper = stops[i];
        if (t <= upper.position) {
            const Stop& lower = stops[i - 1];
            const float span = upper.position - lower.position;
            return mix(lower.colour, upper.colour, span > 0.0f ? (t - lower.position) / span : 1.0f);
        }
    }
    return stops.back().colour;
}
