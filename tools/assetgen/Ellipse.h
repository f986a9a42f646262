#pragma once

#include "Shape.h"

// Ellipse with radii along its own axes, turned by `angle` radians.
class Ellipse : public Shape {
public:
    Ellipse(Vec2 centre, Vec2 radii, float angle = 0.0f);

    float distance(Vec2 point) const override;
    Bounds bounds() const override;

private:
    Vec2 centre;
    Vec2 radii;
    float cosine;
    float sine;
};
