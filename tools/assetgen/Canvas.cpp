/*
 * Fills shapes into an image with soft edges, turning each pixel centre's distance from the shape
 * into a blend weight. Pixels outside the image are either clipped or wrapped to the opposite
 * side, depending on the edge mode.
 */
#include "Canvas.h"

#include <algorithm>
#include <cmath>

Canvas::Canvas(Image& target, Edges edges) : target(target), edges(edges) {}

// Distance is negative inside. With softness 1, -0.5 gives full cover, 0 gives half and 0.5 none;
// softness must not be zero.
float Canvas::coverage(float distance, float softness) { return std::clamp(0.5f - distance / softness, 0.0f, 1.0f); }

void Canvas::fill(const Shape& shape, Rgba colour, float softness) {
    fill(
        shape, [colour](Vec2) { return colour; }, softness);
}

void Canvas::fill(const Shape& shape, const Paint& paint, float softness) {
    const Bounds box = shape.bounds();
    const float margin = softness + 1.0f;
    int left = static_cast<int>(std::floor(box.left - margin));
    int top = static_cast<int>(std::floor(box.top - margin));
    int right = static_cast<int>(std::ceil(box.right + margin));
    int bottom = static_cast<int>(std::ceil(box.bottom + margin));
    const int width = target.width();
    const int height = target.height();
    if (edges == Edges::Clip) {
        left = std::max(left, 0);
        top = std::max(top, 0);
        right = std::min(right, width - 1);
        bottom = std::min(bottom, height - 1);
    } else {
        // A shape wider than the tile would paint pixels twice.
        right = std::min(right, left + width - 1);
        bottom = std::min(bottom, top + height - 1);
    }
    for (int y = top; y <= bottom; ++y) {
        for (int x = left; x <= right; ++x) {
            const Vec2 centre{x + 0.5f, y + 0.5f};
            const float covered = coverage(shape.distance(centre), softness);
            if (covered <= 0.0f) {
                continue;
            }
            // `%` keeps the sign of a negative x, hence the second step: -3 on a width of 64
            // becomes 61. The paint still receives the unwrapped centre, so its pattern continues
            // across the seam.
            const int wx = ((x % width) + width) % width;
            const int wy = ((y % height) + height) % height;
            target.blend(wx, wy, paint(centre), covered);
        }
    }
}
