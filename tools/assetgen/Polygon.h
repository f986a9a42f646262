#pragma once

#include "Shape.h"

#include <vector>

// Simple polygon (even-odd fill), given by its corners in order.
class Polygon : public Shape {
public:
    explicit Polygon(std::vector<Vec2> corners);

    float distance(Vec2 point) const override;
    Bounds bounds() const override;

private:
    std::vector<Vec2> corners;
};
