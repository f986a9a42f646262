/*
 * Treats a line as a chain of segments whose half-width changes linearly, and takes the smallest
 * distance over them, which merges the joints without seams.
 */
#include "Stroke.h"

#include <algorithm>
#include <utility>

Stroke::Stroke(std::vector<Point> points) : points(std::move(points)) {}

float Stroke::distance(Vec2 point) const {
    // A single point is a disc; the segment loop would not run for it.
    if (points.size() == 1) {
        return length(point - points.front().position) - points.front().radius;
    }
    float nearest = 1e30f;
    for (std::size_t i = 1; i < points.size(); ++i) {
        const Point& a = points[i - 1];
        const Point& b = points[i];
        const Vec2 segment = b.position - a.position;
        // Clamping t to the ends gives the round caps, and the floor covers coinciding points.
        const float t =
            std::clamp(dot(point - a.position, segment) / std::max(dot(segment, segment), 1e-12f), 0.0f, 1.0f);
        // Halfway between radii 2 and 4 the half-width is 3.
        const float radius = a.radius + (b.radius - a.radius) * t;
        nearest = std::min(nearest, length(point - (a.position + segment * t)) - radius);
    }
    return nearest;
}

Bounds Stroke::bounds() const {
    // Needs at least one point. The box starts at its centre, and the loop widens it by every
    // radius.
    const Point& first = points.front();
    Bounds box{first.position.x, first.position.y, first.position.x, first.position.y};
    for (const Point& p : points) {
        box.left = std::min(box.left, p.position.x - p.radius);
        box.top = std::min(box.top, p.position.y - p.radius);
        box.right = std::max(box.right, p.position.x + p.radius);
        box.bottom = std::max(box.bottom, p.position.y + p.radius);
    }
    return box;
}
