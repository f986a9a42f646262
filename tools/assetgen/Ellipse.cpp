/*
 * Turns a point into the ellipse's own axes and divides by the radii, which makes the outline a
 * unit circle.
 */
#include "Ellipse.h"

#include <algorithm>
#include <cmath>

Ellipse::Ellipse(Vec2 centre, Vec2 radii, float angle)
    : centre(centre), radii(radii), cosine(std::cos(angle)), sine(std::sin(angle)) {}

float Ellipse::distance(Vec2 point) const {
    const Vec2 offset = point - centre;
    const float x = offset.x * cosine + offset.y * sine;
    const float y = -offset.x * sine + offset.y * cosine;
    const Vec2 scaled{x / radii.x, y / radii.y};
    const float k = length(scaled);
    if (k <= 1e-6f) {
        // The gradient vanishes at the centre, so the division below would be 0 / 0.
        return -std::min(radii.x, radii.y);
    }
    // First-order distance: the implicit function divided by its gradient's length.
    const Vec2 gradient{scaled.x / radii.x, scaled.y / radii.y};
    return (k - 1.0f) * k / length(gradient);
}

Bounds Ellipse::bounds() const {
    // At a quarter turn the cosine is 0 and the half width becomes radii.y.
    const float halfWidth = std::hypot(radii.x * cosine, radii.y * sine);
    const float halfHeight = std::hypot(radii.x * sine, radii.y * cosine);
    return {centre.x - halfWidth, centre.y - halfHeight, centre.x + halfWidth, centre.y + halfHeight};
}
