#include "BirdSprite.h"

#include "Canvas.h"
#include "ColorRamp.h"
#include "Ellipse.h"
#include "PixelMath.h"
#include "Polygon.h"
#include "Random.h"
#include "Stroke.h"
#include "TilingNoise.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace recipes {
namespace {

// The body quad spans x -1..1 and y -0.2..0.75 in the mesh; drawing in those
// units keeps the bird's proportions when the quad stretches the picture.
struct BodyFrame {
    float size;

    Vec2 at(float x, float y) const {
        return {(x + 1.0f) * 0.5f * size, size * (1.0f - (y + 0.2f) / 0.95f * birdBodyTop)};
    }
    Vec2 radii(float rx, float ry) const { return {rx * 0.5f * size, ry / 0.95f * birdBodyTop * size}; }
};

// The wing region, in span s (0 at the root, 1 at the tip) and chord c (0 at the
// leading edge, 1 at the trailing edge). The mesh puts the root at u = 0.5, the
// tip at u = 0 and the leading edge at the top of the picture.
struct WingFrame {
    float size;

    Vec2 at(float s, float c) const { return {(1.0f - s) * birdWingRight * size, c * (1.0f - birdWingBottom) * size}; }
    float pixels(float fraction) const { return fraction * size; }
};

const ColorRamp& plumage() {
    static const ColorRamp ramp{{0.0f, rgb255(34, 24, 18)},
                                {0.35f, rgb255(78, 54, 34)},
                                {0.6f, rgb255(124, 88, 56)},
                                {0.8f, rgb255(176, 138, 92)},
                                {1.0f, rgb255(226, 204, 164)}};
    return ramp;
}

// How a kind of feather looks: flight feathers are barred and show their shafts,
// the soft coverts show neither.
struct FeatherLook {
    float tone;
    float barring;
    bool shaft;
};

// One feather from its base to its tip: a pale leading vane, a darker trailing
// vane and a darker tip.
void paintFeather(Canvas& canvas, Vec2 base, Vec2 tip, float halfWidth, const FeatherLook& look) {
    const Vec2 axis = tip - base;
    const float span = length(axis);
    const Vec2 along = axis * (1.0f / span);
    const Vec2 across{-along.y, along.x};
    // Narrow quill, broad vane, rounded but narrowing tip.
    const Stroke vane({{base, halfWidth * 0.45f},
                       {lerp(base, tip, 0.6f), halfWidth},
                       {lerp(base, tip, 0.85f), halfWidth * 0.85f},
                       {tip, halfWidth * 0.5f}});
    canvas.fill(vane, [=](Vec2 p) {
        const float t = std::clamp(dot(p - base, along) / span, 0.0f, 1.0f);
        const float side = std::clamp(dot(p - base, across) / halfWidth, -1.0f, 1.0f);
        const float bars = look.barring * std::sin(t * span * 0.35f);
        // Fine barbs slanting off the shaft.
        const float barbs = 0.015f * std::sin(dot(p - base, across) * 1.6f + dot(p - base, along) * 0.9f);
        const float fringe = 0.14f * std::max(std::fabs(side) - 0.7f, 0.0f) / 0.3f;
        // One vane lies under its neighbour and is shaded.
        const float vaneShade = side < 0.0f ? -0.1f : 0.04f;
        return plumage().at(look.tone + vaneShade + bars + barbs + fringe - 0.15f * t * t);
    });
    if (look.shaft) {
        canvas.fill(Stroke({{base, 0.9f}, {lerp(base, tip, 0.92f), 0.45f}}), plumage().at(look.tone - 0.18f));
    }
}

// A row of feathers whose bases run from `baseFrom` to `baseTo` and whose tips
// run from `tipFrom` to `tipTo` (wing coordinates), each a little different.
struct FeatherRow {
    int count;
    Vec2 baseFrom;
    Vec2 baseTo;
    Vec2 tipFrom;
    Vec2 tipTo;
    float halfWidth;  // fraction of the picture
    FeatherLook look;
};

void paintRow(Canvas& canvas, Random& random, const WingFrame& wing, const FeatherRow& row, bool outerFirst) {
    for (int i = 0; i < row.count; ++i) {
        const int k = outerFirst ? row.count - 1 - i : i;
        const float f = row.count > 1 ? static_cast<float>(k) / (row.count - 1) : 0.0f;
        const Vec2 base = lerp(row.baseFrom, row.baseTo, f);
        const Vec2 tip = lerp(row.tipFrom, row.tipTo, f) + Vec2{0.0f, random.range(-0.035f, 0.035f)};
        FeatherLook look = row.look;
        look.tone += random.range(-0.06f, 0.06f);
        paintFeather(canvas, wing.at(base.x, base.y), wing.at(tip.x, tip.y), wing.pixels(row.halfWidth), look);
    }
}

void paintWing(Canvas& canvas, float size) {
    const WingFrame wing{size};
    Random random(82u);
    // A dark underlay fills the root up to the region's edge, where the wing
    // meets the body, so no gap opens between the feathers there.
    canvas.fill(Polygon({wing.at(0.0f, 0.06f), wing.at(0.5f, 0.06f), wing.at(0.5f, 0.8f), wing.at(0.0f, 0.86f)}),
                plumage().at(0.3f));
    // Dark flight feathers: primaries fanning to the pointed tip (the outermost
    // underneath), secondaries along the trailing edge.
    paintRow(canvas, random, wing,
             {8, {0.4f, 0.22f}, {0.65f, 0.29f}, {0.6f, 0.9f}, {0.93f, 0.3f}, 0.026f, {0.3f, 0.05f, true}}, true);
    paintRow(canvas, random, wing,
             {9, {0.06f, 0.3f}, {0.44f, 0.3f}, {0.07f, 0.92f}, {0.47f, 0.84f}, 0.026f, {0.36f, 0.05f, true}}, false);
    // Warmer coverts over the quill bases, lightest along the leading edge.
    paintRow(canvas, random, wing,
             {4, {0.46f, 0.14f}, {0.61f, 0.14f}, {0.54f, 0.5f}, {0.72f, 0.38f}, 0.02f, {0.5f, 0.0f, false}}, true);
    paintRow(canvas, random, wing,
             {10, {0.06f, 0.14f}, {0.47f, 0.14f}, {0.07f, 0.56f}, {0.5f, 0.52f}, 0.021f, {0.55f, 0.0f, false}}, false);
    paintRow(canvas, random, wing,
             {13, {0.05f, 0.06f}, {0.52f, 0.08f}, {0.06f, 0.3f}, {0.55f, 0.28f}, 0.015f, {0.64f, 0.0f, false}}, false);
}

void paintTail(Canvas& canvas, const BodyFrame& body) {
    for (int k = 0; k < 5; ++k) {
        const float spread = static_cast<float>(k) / 4.0f;
        paintFeather(canvas, body.at(-0.3f, 0.47f), body.at(-0.93f, 0.6f - 0.22f * spread), 0.03f * body.size,
                     {0.36f + 0.04f * std::fabs(spread - 0.5f), 0.05f, true});
    }
}

// Dark brown back and crown, pale streaked breast and cheek.
Paint plumagePaint(const BodyFrame& body) {
    const TilingNoise streaks(81u, 40, 10);
    const float size = body.size;
    const float backLine = body.at(0.0f, 0.44f).y;
    const float span = 0.05f * size;
    return [=](Vec2 p) {
        const float u = p.x / size;
        const float v = p.y / size;
        const float streak = streaks.fbm(u, v, 3);
        const float back = smoothstep(-1.0f, 1.0f, (backLine - p.y) / span + 0.8f * streak);
        return plumage().at(0.84f - 0.5f * back + 0.08f * streak);
    };
}

void paintBody(Canvas& canvas, float size) {
    const BodyFrame body{size};
    paintTail(canvas, body);
    const Rgba legs = rgb255(170, 132, 60);
    canvas.fill(Stroke({{body.at(0.18f, 0.3f), 0.006f * size}, {body.at(0.02f, 0.21f), 0.005f * size}}), legs);
    canvas.fill(Stroke({{body.at(0.1f, 0.3f), 0.006f * size}, {body.at(-0.06f, 0.22f), 0.005f * size}}),
                shade(legs, 0.8f));

    const Paint feathers = plumagePaint(body);
    canvas.fill(Ellipse(body.at(-0.02f, 0.45f), body.radii(0.46f, 0.17f), -0.04f), feathers);
    canvas.fill(Ellipse(body.at(0.3f, 0.44f), body.radii(0.28f, 0.19f), 0.1f), feathers);
    canvas.fill(Ellipse(body.at(0.56f, 0.5f), body.radii(0.16f, 0.15f)), feathers);
    // The folded shoulder where the wings join the back.
    canvas.fill(Ellipse(body.at(0.02f, 0.57f), body.radii(0.34f, 0.06f), -0.03f),
                [](Vec2 p) { return plumage().at(0.3f + 0.04f * std::sin(p.x * 0.5f)); });

    const Polygon beak({body.at(0.66f, 0.55f), body.at(0.88f, 0.48f), body.at(0.68f, 0.44f)});
    canvas.fill(beak, [=](Vec2 p) {
        const float t = std::clamp((p.x / size - 0.86f) / 0.08f, 0.0f, 1.0f);
        return mix(rgb255(236, 186, 52), rgb255(60, 48, 36), t);
    });
    // A dark stripe through the eye, then the eye with its glint.
    canvas.fill(Stroke({{body.at(0.5f, 0.53f), 0.012f * size}, {body.at(0.66f, 0.52f), 0.01f * size}}),
                plumage().at(0.15f));
    canvas.fill(Ellipse(body.at(0.61f, 0.53f), body.radii(0.035f, 0.035f)), rgb255(16, 12, 10));
    canvas.fill(Ellipse(body.at(0.62f, 0.545f), body.radii(0.011f, 0.011f)), rgb255(230, 230, 220));
}

}  // namespace

Image bird(int size) {
    Image image(size, size);
    Canvas canvas(image);
    paintBody(canvas, static_cast<float>(size));
    paintWing(canvas, static_cast<float>(size));
    return image;
}

}  // namespace recipes
