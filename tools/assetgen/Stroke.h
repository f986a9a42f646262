#pragma once

#include "Shape.h"

#include <vector>

// A line through points with a half-width at each point, round at the ends and
// joints: a tapered branch, blade of grass or spear shaft.
class Stroke : public Shape {
public:
    struct Point {
        Vec2 position;
        float radius;
    };

    explicit Stroke(std::vector<Point> points);

    float distance(Vec2 point) const override;
    Bounds bounds() const override;

private:
    std::vector<Point> points;
};
