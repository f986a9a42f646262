/*
 * Paints a spear in layers on a transparent square, working in coordinates along and across its
 * axis rather than in x and y. spear fixes the axis and the sizes, then shaft, head and binding
 * are filled in turn, each covering part of the one before. Every fill pairs an outline with a
 * function that turns a pixel position back into axis coordinates and picks a colour there, so
 * texture and light follow the spear's direction.
 */
#include "SpearSprite.h"

#include "Canvas.h"
#include "CellNoise.h"
#include "ColorRamp.h"
#include "Grid.h"
#include "Polygon.h"
#include "Stroke.h"
#include "TilingNoise.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

namespace recipes {
namespace {

constexpr float pi = std::numbers::pi_v<float>;

// Coordinates along and across the spear's axis.
struct Axis {
    Vec2 origin;
    Vec2 along;
    Vec2 across;

    // The two points must differ, or the division by their distance fails. `across` is `along`
    // turned a quarter: for a spear pointing up and right, (0.7, -0.7) becomes (0.7, 0.7).
    // Negative w is therefore the upper left flank, which the shading below relies on.
    static Axis between(Vec2 from, Vec2 to) {
        const Vec2 d = (to - from) * (1.0f / length(to - from));
        return {from, d, {-d.y, d.x}};
    }
    Vec2 point(float s, float w) const { return origin + along * s + across * w; }
    float alongOf(Vec2 p) const { return dot(p - origin, along); }
    float acrossOf(Vec2 p) const { return dot(p - origin, across); }
};

void paintShaft(Canvas& canvas, const Axis& axis, float shaftLength, float radius) {
    const TilingNoise grain(61u, 3, 24);
    static const ColorRamp wood{{0.0f, rgb255(96, 62, 34)}, {0.5f, rgb255(150, 104, 60)}, {1.0f, rgb255(196, 150, 96)}};
    // The butt is 15% thinner than the end under the head.
    const Stroke shaft({{axis.point(0.0f, 0.0f), radius * 0.85f}, {axis.point(shaftLength, 0.0f), radius}});
    // With w from -1 to 1 the light factor goes from 1.1 through 1 on the axis to 0.4.
    canvas.fill(shaft, [=](Vec2 p) {
        const float s = axis.alongOf(p) / shaftLength;
        const float w = std::clamp(axis.acrossOf(p) / radius, -1.0f, 1.0f);
        // The full width spans 0.24 of the noise, almost 6 of its 24 cells, while the whole length
        // spans only 3, which stretches the grain into long streaks.
        const float streak = 0.5f + 0.5f * grain.fbm(s, 0.5f + 0.12f * w, 3);
        // Round shaft lit from the upper left: bright on one flank, dark on the other.
        const float light = 1.0f - 0.35f * w - 0.25f * w * w;
        return shade(wood.at(streak), light);
    });
}

void paintBinding(Canvas& canvas, const Axis& axis, float start, float radius) {
    const Rgba leather = rgb255(74, 46, 30);
    for (int turn = 0; turn < 6; ++turn) {
        // Turns sit 0.75 radius apart but are 0.64 radius wide, so thin slits of what lies beneath
        // show between them.
        const float s = start + turn * radius * 0.75f;
        const Stroke strap({{axis.point(s - radius * 0.3f, -radius * 1.15f), radius * 0.32f},
                            {axis.point(s + radius * 0.3f, radius * 1.15f), radius * 0.32f}});
        canvas.fill(strap, [=](Vec2 p) {
            // The limit is wider than the shaft's because the straps stick out past it.
            const float w = std::clamp(axis.acrossOf(p) / radius, -1.2f, 1.2f);
            return shade(leather, 1.15f - 0.4f * w);
        });
    }
}

// Half-width of the head along its length t (0 at the neck, 1 at the point):
// a narrow neck in the binding, widest a third of the way up, a sharp point.
float leafProfile(float t) {
    // Both pieces reach exactly 1 at t = 0.3, so the outline has no step there; the neck starts at
    // 0.4.
    if (t < 0.3f) {
        return 0.4f + 0.6f * std::sin(0.5f * pi * t / 0.3f);
    }
    // Rounding can push the cosine just below zero at the point, and a negative base with a
    // fractional power gives NaN.
    return std::pow(std::max(std::cos(0.5f * pi * (t - 0.3f) / 0.7f), 0.0f), 0.85f);
}

void paintHead(Canvas& canvas, const Axis& axis, float start, float headLength, float halfWidth) {
    std::vector<Vec2> outline;
    constexpr int steps = 32;
    for (int i = 0; i <= steps; ++i) {
        const float t = static_cast<float>(i) / steps;
        outline.push_back(axis.point(start + t * headLength, halfWidth * leafProfile(t)));
    }
    // Returns along the other flank from steps - 1, so the point is not entered twice: 33 + 32 =
    // 65 corners.
    for (int i = steps - 1; i >= 0; --i) {
        const float t = static_cast<float>(i) / steps;
        outline.push_back(axis.point(start + t * headLength, -halfWidth * leafProfile(t)));
    }
    // Knapped flint: small scalloped facets, each catching the light differently.
    const CellNoise facets(62u, 9, 9);
    static const ColorRamp flint{
        {0.0f, rgb255(58, 60, 70)}, {0.5f, rgb255(112, 116, 128)}, {1.0f, rgb255(200, 202, 210)}};
    canvas.fill(
        Polygon(outline),
        [=](Vec2 p) {
            const float s = (axis.alongOf(p) - start) / headLength;
            const float w = axis.acrossOf(p) / halfWidth;
            // Within the head the lookup stays inside 0.2..0.75 by 0.25..0.75.
            const CellSample facet = facets.at(0.55f * s + 0.2f, 0.25f * w + 0.5f);
            const float facetTone = static_cast<float>(facet.id & 0xFF) / 255.0f;
            const float scallop = 0.35f * facet.nearest;
            // Equal distances mean a border between facets: ridge is 1 there and fades to 0 once
            // they differ by 0.1.
            const float ridge = 1.0f - std::clamp((facet.second - facet.nearest) * 10.0f, 0.0f, 1.0f);
            // A raised midrib: the upper flank faces the light, the lower one is in shade.
            const float midrib = w < 0.0f ? 0.16f : -0.1f;
            // Brightens the outer fifth of the half-width, adding 0.1 at 90% and 0.2 at the
            // outline. The 0.05 floor keeps the division finite at the point.
            const float rim = 0.2f * std::max(std::fabs(w) / std::max(leafProfile(s), 0.05f) - 0.8f, 0.0f) / 0.2f;
            return flint.at(0.3f + 0.35f * facetTone + scallop + midrib - 0.22f * ridge + rim);
        },
        1.2f);
}

}  // namespace

Image spear(int size) {
    Image image(size, size);
    Canvas canvas(image);
    const Grid grid = Grid::forSize(size);
    const Vec2 butt = grid.at(40.0f, 472.0f);
    const Vec2 tip = grid.at(480.0f, 32.0f);
    const Axis axis = Axis::between(butt, tip);
    const float total = length(tip - butt);
    const float headLength = grid.length(150.0f);
    const float radius = grid.length(7.5f);
    const float headStart = total - headLength;

    // The shaft runs 20 units under the head, so no gap opens at the neck.
    paintShaft(canvas, axis, headStart + grid.length(20.0f), radius);
    paintHead(canvas, axis, headStart, headLength, grid.length(28.0f));
    // Painted last to hide the joint: the strap centres reach from 14 units before the neck to
    // about 14 past it (5 * 0.75 * 7.5 = 28).
    paintBinding(canvas, axis, headStart - grid.length(14.0f), radius);
    return image;
}

}  // namespace recipes
