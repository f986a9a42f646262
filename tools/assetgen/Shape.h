#pragma once

#include "Vec2.h"

// Axis-aligned box in picture space.
struct Bounds {
    float left;
    float top;
    float right;
    float bottom;
};

// A filled region given by its signed distance in pixels: negative inside,
// positive outside. Near the outline the distance needs to be accurate only to
// a fraction of a pixel; that is what the coverage is computed from.
class Shape {
public:
    virtual ~Shape() = default;

    virtual float distance(Vec2 point) const = 0;
    virtual Bounds bounds() const = 0;
};
