#pragma once

#include "Image.h"
#include "Shape.h"

#include <functional>

// Colour of a fill at a picture-space point; its alpha scales the coverage.
using Paint = std::function<Rgba(Vec2)>;

// Paints shapes into an image with anti-aliased edges: each pixel's alpha is
// the share of it the shape covers, estimated from the signed distance at the
// pixel centre over an edge `softness` pixels wide.
class Canvas {
public:
    enum class Edges { Clip, Wrap };

    explicit Canvas(Image& target, Edges edges = Edges::Clip);

    void fill(const Shape& shape, Rgba colour, float softness = 1.0f);
    void fill(const Shape& shape, const Paint& paint, float softness = 1.0f);

    // Coverage of a pixel whose centre lies `distance` pixels outside the outline.
    static float coverage(float distance, float softness);

private:
    Image& target;
    Edges edges;
};
