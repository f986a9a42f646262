/*
 * Paints a side-on brown bear into a square image from back to front: far legs, trunk, near legs,
 * then neck, head and face, so each later fill hides the joins beneath it. Shapes are laid out in
 * units of a 512 grid, and the paint helpers convert them to pixels before filling. One Fur
 * colours the furry parts from pixel position plus a light offset, so the streaks run on across
 * overlapping parts. The tufts share one seeded Random, so the order of the paintShag calls
 * decides where they fall.
 */
#include "BearSprite.h"

#include "Canvas.h"
#include "ColorRamp.h"
#include "Ellipse.h"
#include "Grid.h"
#include "Random.h"
#include "Stroke.h"
#include "TilingNoise.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

namespace recipes {
namespace {

constexpr float pi = std::numbers::pi_v<float>;

// Brown fur: streaks running down the body, lit from above. `depth` darkens the
// parts further from the viewer.
class Fur {
public:
    Fur(const Grid& grid, float size) : grid(grid), size(size), streaks(71u, 48, 12), tufts(72u, 10, 10) {}

    Rgba at(Vec2 p, float light) const {
        static const ColorRamp brown{{0.0f, rgb255(40, 26, 16)},
                                     {0.35f, rgb255(82, 54, 32)},
                                     {0.65f, rgb255(124, 84, 48)},
                                     {1.0f, rgb255(170, 124, 76)}};
        // Noise is sampled in fractions of the picture, not pixels, so the streaks keep their
        // place on the bear at any image size.
        const float u = p.x / size;
        const float v = p.y / size;
        const float strands = 0.14f * streaks.fbm(u, v, 3) + 0.1f * tufts.fbm(u, v, 3);
        // Back and shoulders catch the sky light, the belly and legs fall into shade.
        const float height = 1.0f - std::clamp((p.y - grid.length(150.0f)) / grid.length(330.0f), 0.0f, 1.0f);
        // Before noise and light, the ramp position falls from 0.67 at grid height 150 and above
        // to 0.22 at 480 and below.
        return brown.at(0.22f + 0.45f * height + strands + light);
    }

    // Fill for an ellipse part, brighter at its upper left.
    Paint roundPart(Vec2 centre, Vec2 radii, float depth) const {
        // The closure captures this copy by value. Using the members directly would capture `this`
        // and tie the returned paint to the lifetime of this Fur.
        const Fur fur = *this;
        return [=](Vec2 p) {
            const float dx = (p.x - centre.x) / radii.x;
            const float dy = (p.y - centre.y) / radii.y;
            // The offset is relative to the part's own radii: the top edge gains 0.1 and the
            // bottom edge loses 0.1, whatever the part's size. Depth is subtracted, so a negative
            // depth brightens.
            return fur.at(p, -0.1f * dy - 0.04f * dx - depth);
        };
    }

private:
    Grid grid;
    float size;
    TilingNoise streaks;
    TilingNoise tufts;
};

struct Part {
    Vec2 centre;  // on the 512 grid
    Vec2 radii;
    float angle;
};

void paintRound(Canvas& canvas, const Grid& grid, const Fur& fur, const Part& part, float depth) {
    const Vec2 centre = grid.at(part.centre.x, part.centre.y);
    const Vec2 radii{grid.length(part.radii.x), grid.length(part.radii.y)};
    canvas.fill(Ellipse(centre, radii, part.angle), fur.roundPart(centre, radii, depth));
}

// Short tapering tufts pointing out and down from a part's outline: a shaggy edge.
void paintShag(Canvas& canvas, Random& random, const Grid& grid, const Fur& fur, const Part& part, float fromAngle,
               float toAngle, int count) {
    // Each tuft takes two draws, angle then reach. Changing a count therefore moves the tufts of
    // every later paintShag call too.
    for (int i = 0; i < count; ++i) {
        const float angle = random.range(fromAngle, toAngle);
        // Angles are in radians with y pointing down, so 0.5 pi is the underside and 1.5 pi the
        // top. The factor 0.96 roots the tuft just inside the outline, leaving no gap.
        const Vec2 edge{part.centre.x + part.radii.x * 0.96f * std::cos(angle),
                        part.centre.y + part.radii.y * 0.96f * std::sin(angle)};
        const float reach = random.range(8.0f, 16.0f);
        // The added 6 makes tufts droop: with a reach of 10, one at the bottom hangs 16 units down
        // while one at the top rises only 4.
        const Vec2 tip{edge.x + reach * std::cos(angle), edge.y + reach * std::sin(angle) + 6.0f};
        const Stroke tuft({{grid.at(edge.x, edge.y), grid.length(4.0f)}, {grid.at(tip.x, tip.y), grid.length(0.8f)}});
        const Vec2 centre = grid.at(part.centre.x, part.centre.y);
        canvas.fill(tuft, [=](Vec2 p) { return fur.at(p, -0.08f * (p.y - centre.y) / grid.length(part.radii.y)); });
    }
}

void paintLeg(Canvas& canvas, const Grid& grid, const Fur& fur, std::vector<Stroke::Point> bone, float depth) {
    // `bone` is passed by value, so converting its points from grid units to pixels in place
    // leaves the caller's list alone.
    for (Stroke::Point& point : bone) {
        point.position = grid.at(point.position.x, point.position.y);
        point.radius = grid.length(point.radius);
    }
    // Read after the conversion because the paint compares it with pixel positions. The first
    // point must exist; its radius sets the scale, so fur one radius to the right of it is 0.08
    // darker.
    const float left = bone.front().position.x;
    const float width = bone.front().radius;
    canvas.fill(Stroke(bone), [=](Vec2 p) { return fur.at(p, -0.08f * (p.x - left) / width - depth); });
}

void paintPaw(Canvas& canvas, const Grid& grid, const Fur& fur, Vec2 heel, float depth) {
    // The paw reaches from 21 units behind the heel to 45 in front, so claws rooted 36 to 42 ahead
    // start on the fur and their tips stick out past it.
    const Part paw{{heel.x + 12.0f, heel.y}, {33.0f, 14.0f}, 0.0f};
    paintRound(canvas, grid, fur, paw, depth + 0.08f);
    for (int claw = 0; claw < 3; ++claw) {
        const Vec2 root{heel.x + 36.0f + claw * 3.0f, heel.y + 2.0f + claw * 3.5f};
        const Stroke nail(
            {{grid.at(root.x, root.y), grid.length(2.2f)}, {grid.at(root.x + 9.0f, root.y + 5.0f), grid.length(0.6f)}});
        // Claws have a flat colour outside the fur ramp, so depth becomes a brightness factor
        // here: 0.2 on a far leg gives 0.8.
        canvas.fill(nail, shade(rgb255(214, 200, 176), 1.0f - depth));
    }
}

void paintFace(Canvas& canvas, const Grid& grid, const Fur& fur) {
    const Part snout{{462.0f, 258.0f}, {42.0f, 26.0f}, 0.18f};
    const Vec2 snoutCentre = grid.at(snout.centre.x, snout.centre.y);
    const Vec2 snoutRadii{grid.length(snout.radii.x), grid.length(snout.radii.y)};
    // Negative depth lifts the muzzle 0.12 up the ramp, which sets it off from the head behind it.
    const Paint muzzle = fur.roundPart(snoutCentre, snoutRadii, -0.12f);
    canvas.fill(Ellipse(snoutCentre, snoutRadii, snout.angle), muzzle);

    const Rgba nose = rgb255(28, 20, 18);
    canvas.fill(Ellipse(grid.at(497.0f, 258.0f), {grid.length(12.0f), grid.length(10.0f)}, 0.3f), nose);
    canvas.fill(Ellipse(grid.at(495.0f, 253.0f), {grid.length(4.0f), grid.length(2.5f)}, 0.3f), rgb255(110, 100, 96));
    canvas.fill(Stroke({{grid.at(488.0f, 274.0f), grid.length(1.6f)},
                        {grid.at(470.0f, 279.0f), grid.length(1.8f)},
                        {grid.at(452.0f, 276.0f), grid.length(1.2f)}}),
                rgb255(36, 24, 18));

    const Vec2 eye = grid.at(436.0f, 226.0f);
    canvas.fill(Ellipse(eye, {grid.length(7.0f), grid.length(6.0f)}), rgb255(20, 12, 10));
    canvas.fill(Ellipse(eye + grid.at(2.0f, -2.0f), {grid.length(2.0f), grid.length(2.0f)}), rgb255(210, 200, 190));

    const Part ear{{392.0f, 180.0f}, {21.0f, 23.0f}, -0.3f};
    paintRound(canvas, grid, fur, ear, 0.02f);
    canvas.fill(Ellipse(grid.at(394.0f, 184.0f), {grid.length(10.0f), grid.length(12.0f)}, -0.3f), rgb255(52, 34, 24));
}

}  // namespace

Image bear(int size) {
    Image image(size, size);
    Canvas canvas(image);
    const Grid grid = Grid::forSize(size);
    const Fur fur(grid, static_cast<float>(size));
    Random random(73u);

    // Far legs first, in shade.
    paintLeg(canvas, grid, fur, {{{150.0f, 320.0f}, 34.0f}, {{128.0f, 410.0f}, 25.0f}, {{116.0f, 462.0f}, 23.0f}},
             0.2f);
    paintPaw(canvas, grid, fur, {114.0f, 470.0f}, 0.2f);
    paintLeg(canvas, grid, fur, {{{334.0f, 320.0f}, 32.0f}, {{356.0f, 410.0f}, 24.0f}, {{370.0f, 462.0f}, 23.0f}},
             0.2f);
    paintPaw(canvas, grid, fur, {370.0f, 470.0f}, 0.2f);

    const Part rump{{132.0f, 262.0f}, {92.0f, 96.0f}, 0.0f};
    const Part body{{246.0f, 270.0f}, {168.0f, 98.0f}, -0.04f};
    const Part hump{{318.0f, 232.0f}, {92.0f, 82.0f}, 0.0f};
    const Part neck{{374.0f, 246.0f}, {58.0f, 62.0f}, 0.0f};
    const Part head{{414.0f, 234.0f}, {56.0f, 50.0f}, 0.1f};
    // Painted before the body, so the body's fill covers the roots and only the tips hang below
    // the belly.
    paintShag(canvas, random, grid, fur, body, 0.2f * pi, 0.8f * pi, 60);
    paintRound(canvas, grid, fur, rump, 0.0f);
    paintRound(canvas, grid, fur, body, 0.0f);
    paintRound(canvas, grid, fur, hump, -0.02f);
    // These follow all three trunk fills; painted earlier, the body and hump would cover part of
    // the fringe along the back.
    paintShag(canvas, random, grid, fur, rump, 1.0f * pi, 1.6f * pi, 40);
    paintShag(canvas, random, grid, fur, hump, 1.2f * pi, 1.8f * pi, 40);
    // The rump's outline ends at x = 40 and this small ellipse reaches about 35, so just a sliver
    // shows beyond it.
    paintRound(canvas, grid, fur, {{50.0f, 236.0f}, {15.0f, 12.0f}, 0.3f}, 0.05f);

    // Near legs over the body.
    paintRound(canvas, grid, fur, {{170.0f, 318.0f}, {66.0f, 78.0f}, 0.1f}, 0.0f);
    paintLeg(canvas, grid, fur, {{{176.0f, 360.0f}, 36.0f}, {{196.0f, 428.0f}, 28.0f}, {{206.0f, 462.0f}, 26.0f}},
             0.0f);
    paintPaw(canvas, grid, fur, {206.0f, 472.0f}, 0.0f);
    paintLeg(canvas, grid, fur, {{{300.0f, 318.0f}, 40.0f}, {{288.0f, 420.0f}, 30.0f}, {{282.0f, 462.0f}, 28.0f}},
             0.0f);
    paintPaw(canvas, grid, fur, {282.0f, 472.0f}, 0.0f);

    // Neck and head wait until the near legs are done, so they lie over the shoulder and hide
    // where the hump ends.
    paintRound(canvas, grid, fur, neck, 0.0f);
    paintShag(canvas, random, grid, fur, neck, 0.3f * pi, 0.8f * pi, 16);
    paintRound(canvas, grid, fur, head, -0.03f);
    paintFace(canvas, grid, fur);
    return image;
}

}  // namespace recipes
