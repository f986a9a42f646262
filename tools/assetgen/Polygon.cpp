/*
 * Measures the distance to the nearest edge and takes the sign from an even-odd crossing count,
 * both in one pass over the outline.
 */
#include "Polygon.h"

#include <algorithm>
#include <cmath>
#include <utility>

Polygon::Polygon(std::vector<Vec2> corners) : corners(std::move(corners)) {}

float Polygon::distance(Vec2 point) const {
    float nearest = 1e30f;
    bool inside = false;
    const std::size_t count = corners.size();
    // j trails i and starts at the last corner, so the closing edge is covered too.
    for (std::size_t i = 0, j = count - 1; i < count; j = i++) {
        const Vec2 a = corners[j];
        const Vec2 b = corners[i];
        const Vec2 edge = b - a;
        // The tiny floor avoids 0/0 when two neighbouring corners coincide.
        const float t = std::clamp(dot(point - a, edge) / std::max(dot(edge, edge), 1e-12f), 0.0f, 1.0f);
        nearest = std::min(nearest, length(point - (a + edge * t)));
        // Using > on both ends counts a shared corner once and skips horizontal edges, so edge.y
        // is never zero in the division.
        if ((a.y > point.y) != (b.y > point.y) && point.x < a.x + (point.y - a.y) * edge.x / edge.y) {
            inside = !inside;
        }
    }
    return inside ? -nearest : nearest;
}

Bounds Polygon::bounds() const {
    // Starting from the first corner requires a non-empty polygon.
    Bounds box{corners.front().x, corners.front().y, corners.front().x, corners.front().y};
    for (const Vec2& c : corners) {
        box.left = std::min(box.left, c.x);
        box.top = std::min(box.top, c.y);
        box.right = std::max(box.right, c.x);
        box.bottom = std::max(box.bottom, c.y);
    }
    return box;
}
