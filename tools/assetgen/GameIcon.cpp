/*
 * Paints the icon from back to front into one image: the sky fills every pixel, then hills, lake,
 * tree and fire go over it through one canvas. The order of those calls is the depth order. Shapes
 * are given in shares of the side with y growing downwards, while the edge softness stays in
 * pixels.
 */
#include "GameIcon.h"

#include "Canvas.h"
#include "ColorRamp.h"
#include "Ellipse.h"
#include "Polygon.h"

#include <algorithm>
#include <cmath>

namespace recipes {
namespace {

// The tile: a square with rounded corners, given by its signed distance.
class RoundedSquare : public Shape {
public:
    RoundedSquare(float side, float radius) : half(side * 0.5f), radius(radius) {}

    // Folds the plane into one quadrant around the centre, measures to a square shrunk by the
    // radius and takes the radius off again, which rounds the corners. With side 100 and radius 22
    // the picture's corner has qx = qy = 22 and lies 31.1 - 22 = 9.1 outside; the centre gives -28
    // - 22 = -50.
    float distance(Vec2 p) const override {
        const float qx = std::abs(p.x - half) - (half - radius);
        const float qy = std::abs(p.y - half) - (half - radius);
        const float outside = std::hypot(std::max(qx, 0.0f), std::max(qy, 0.0f));
        return outside + std::min(std::max(qx, qy), 0.0f) - radius;
    }
    Bounds bounds() const override { return {0.0f, 0.0f, half * 2.0f, half * 2.0f}; }

private:
    float half;
    float radius;
};

// Points given in shares of the icon's side.
Vec2 at(float size, float x, float y) { return {x * size, y * size}; }

Image sky(int size) {
    // Rows below 0.6 of the height keep the last colour; the hills cover nearly all of them.
    static const ColorRamp ramp{{0.0f, rgb255(70, 128, 204)}, {0.6f, rgb255(160, 200, 236)}};
    return Image::fromFunction(size, size, [=](int, int y) { return ramp.at((y + 0.5f) / size); });
}

void paintHills(Canvas& canvas, float size, float edge) {
    // The shading falls from 0.98 at the highest peak, y = 0.34, to 0.65 at the bottom border.
    canvas.fill(
        Polygon({at(size, 0.0f, 0.62f), at(size, 0.18f, 0.44f), at(size, 0.42f, 0.5f), at(size, 0.7f, 0.34f),
                 at(size, 1.0f, 0.52f), at(size, 1.0f, 1.0f), at(size, 0.0f, 1.0f)}),
        [=](Vec2 p) { return shade(rgb255(76, 128, 58), 1.15f - 0.5f * p.y / size); }, edge);
}

void paintLake(Canvas& canvas, float size, float edge) {
    // The lake spans 0.69 to 0.91 of the height, so the blend factor runs from about 0.04 to 0.92.
    canvas.fill(
        Ellipse(at(size, 0.7f, 0.8f), at(size, 0.3f, 0.11f)),
        [=](Vec2 p) { return mix(rgb255(120, 176, 214), rgb255(34, 82, 140), (p.y / size - 0.68f) * 4.0f); }, edge);
}

void paintTree(Canvas& canvas, float size, float edge) {
    canvas.fill(Polygon({at(size, 0.2f, 0.84f), at(size, 0.26f, 0.84f), at(size, 0.25f, 0.6f), at(size, 0.21f, 0.6f)}),
                rgb255(86, 56, 32), edge);
    // The crown reaches down to 0.66 and so hides the trunk's top end at 0.6.
    canvas.fill(Polygon({at(size, 0.23f, 0.16f), at(size, 0.38f, 0.66f), at(size, 0.08f, 0.66f)}), rgb255(30, 78, 38),
                edge);
}

// A fire of three tongues on two crossed logs, on the grass before the lake.
void paintFire(Canvas& canvas, float size, float edge) {
    const Rgba log = rgb255(92, 58, 34);
    canvas.fill(Ellipse(at(size, 0.4f, 0.9f), at(size, 0.11f, 0.025f), 0.25f), log, edge);
    canvas.fill(Ellipse(at(size, 0.4f, 0.9f), at(size, 0.11f, 0.025f), -0.25f), shade(log, 0.8f), edge);
    canvas.fill(Polygon({at(size, 0.31f, 0.88f), at(size, 0.3f, 0.77f), at(size, 0.34f, 0.69f), at(size, 0.36f, 0.76f),
                         at(size, 0.4f, 0.58f), at(size, 0.44f, 0.74f), at(size, 0.47f, 0.67f), at(size, 0.5f, 0.78f),
                         at(size, 0.49f, 0.88f)}),
                rgb255(226, 82, 22), edge);
    // Lies inside the orange outline on the same base line, leaving an orange rim at the sides and
    // tips.
    canvas.fill(Polygon({at(size, 0.35f, 0.88f), at(size, 0.35f, 0.8f), at(size, 0.4f, 0.69f), at(size, 0.45f, 0.8f),
                         at(size, 0.45f, 0.88f)}),
                rgb255(255, 206, 72), edge);
}

}  // namespace

Image gameIcon(int size) {
    Image image = sky(size);
    Canvas canvas(image);
    const float side = static_cast<float>(size);
    // Edges stay about one pixel soft at every size.
    const float edge = 1.0f;
    paintHills(canvas, side, edge);
    paintLake(canvas, side, edge);
    paintTree(canvas, side, edge);
    paintFire(canvas, side, edge);
    // The picture is cut to the tile last, so nothing drawn reaches the corners.
    const RoundedSquare tile(side, side * 0.22f);
    for (int y = 0; y < size; ++y) {
        for (int x = 0; x < size; ++x) {
            // Multiplies the alpha instead of setting it, and measures at the pixel centre as
            // coverage expects.
            image.at(x, y).a *= Canvas::coverage(tile.distance({x + 0.5f, y + 0.5f}), edge);
        }
    }
    return image;
}

}  // namespace recipes
