/*
 * Makes two ground pictures that tile. The meadow begins as a noise-shaded floor, over which
 * blades and then flowers are stroked. The rock is made in two passes: the first stores a height
 * and an unlit colour for each pixel, the second lights the colours by the slope between
 * neighbouring heights. Closed seams depend on noise that repeats with period 1 in u and v, on a
 * canvas that wraps its strokes and on height lookups that wrap at the border.
 */
#include "GroundTextures.h"

#include "Canvas.h"
#include "CellNoise.h"
#include "ColorRamp.h"
#include "PixelMath.h"
#include "Random.h"
#include "Stroke.h"
#include "TilingNoise.h"

#include <cmath>
#include <numbers>
#include <vector>

namespace recipes {
namespace {

constexpr float pi = std::numbers::pi_v<float>;

// Floor and blades take their greens from this one ramp, so both follow the same patches.
const ColorRamp& meadowGreens() {
    static const ColorRamp ramp{{0.0f, rgb255(34, 68, 22)},
                                {0.3f, rgb255(52, 98, 30)},
                                {0.6f, rgb255(80, 128, 38)},
                                {0.85f, rgb255(116, 150, 52)},
                                {1.0f, rgb255(150, 164, 70)}};
    return ramp;
}

// A blade seen from above: a slightly bent, tapering stroke, darker at its root.
void paintBlade(Canvas& canvas, Vec2 root, float angle, float length, float bend, Rgba colour) {
    const Vec2 tip = polar(root, length, angle);
    // The middle point is pushed sideways off the straight line from root to tip; a negative bend
    // curves the blade the other way.
    const Vec2 middle = polar(lerp(root, tip, 0.5f), bend, angle + 0.5f * pi);
    const float scale = length / 10.0f;
    const Stroke blade({{root, 0.95f * scale}, {middle, 0.7f * scale}, {tip, 0.2f}});
    // Dividing by the squared length makes the dot product run from 0 at the root to 1 at the tip:
    // on a blade 10 long, a point 5 along gives 5 * 10 / 100 = 0.5. The lower limit avoids
    // dividing by zero.
    const Vec2 axis = (tip - root) * (1.0f / std::max(length * length, 1e-6f));
    canvas.fill(blade, [=](Vec2 p) {
        const float along = std::clamp(dot(p - root, axis), 0.0f, 1.0f);
        return shade(colour, 0.7f + 0.5f * along);
    });
}

// Shaded ground between the blades: greens in broad patches, bare earth in places.
Image meadowFloor(int size, const TilingNoise& patches) {
    const TilingNoise soil(13u, 8, 8);
    const Rgba earth = rgb255(58, 46, 28);
    return Image::fromFunction(size, size, [&](int x, int y) {
        const float u = pixelCentre(x, size);
        const float v = pixelCentre(y, size);
        const float patch = 0.5f + 0.5f * patches.fbm(u, v, 4);
        const float bare = smoothstep(0.15f, 0.55f, soil.fbm(u, v, 3));
        // Earth makes up at most 0.6 of the mix, so some green remains even in the barest places.
        return mix(shade(meadowGreens().at(patch), 0.55f), earth, 0.6f * bare);
    });
}

void paintBlades(Canvas& canvas, Random& random, int size, const TilingNoise& patches) {
    const TilingNoise flow(12u, 3, 3);
    const float pixelScale = static_cast<float>(size) / 512.0f;
    // One blade for every nine pixels, 29127 of them at size 512.
    const int blades = size * size / 9;
    for (int i = 0; i < blades; ++i) {
        const Vec2 root{random.uniform() * size, random.uniform() * size};
        const float u = root.x / size;
        const float v = root.y / size;
        // Neighbouring blades lean the same way, as if the wind had combed them.
        const float angle = 2.0f * pi * flow.fbm(u, v, 2) + random.range(-0.9f, 0.9f);
        // Reads the same noise as the floor, so blades match the patch they stand on; the ramp
        // clamps tones that the jitter pushes past its ends.
        const float tone = 0.5f + 0.5f * patches.fbm(u, v, 4) + random.range(-0.22f, 0.22f);
        const float bladeLength = random.range(6.0f, 15.0f) * pixelScale;
        const float bend = random.range(-2.0f, 2.0f) * pixelScale;
        paintBlade(canvas, root, angle, bladeLength, bend, meadowGreens().at(tone));
    }
}

// A sprinkle of tiny pale flowers, gathered in a few spots.
void paintFlowers(Canvas& canvas, Random& random, int size) {
    const TilingNoise flowerSpots(15u, 5, 5);
    const float pixelScale = static_cast<float>(size) / 512.0f;
    for (int i = 0; i < size * size / 2000; ++i) {
        const Vec2 centre{random.uniform() * size, random.uniform() * size};
        // Size 512 gives 131 tries, and those outside the flower spots end here before any colour
        // or radius is drawn from the generator.
        if (flowerSpots.fbm(centre.x / size, centre.y / size, 2) < 0.25f) {
            continue;
        }
        const Rgba petal = random.uniform() < 0.6f ? rgb255(236, 232, 200) : rgb255(240, 214, 80);
        const float radius = random.range(1.2f, 2.0f) * pixelScale;
        canvas.fill(Stroke({{centre, radius}}), petal);
        canvas.fill(Stroke({{centre, radius * 0.4f}}), rgb255(230, 170, 40));
    }
}

}  // namespace

Image grassGround(int size) {
    const TilingNoise patches(11u, 4, 4);
    Image image = meadowFloor(size, patches);
    Canvas canvas(image, Canvas::Edges::Wrap);
    // Blades and flowers draw from this generator in turn, so a change to the number or order of
    // draws for the blades also moves the flowers.
    Random random(14u);
    paintBlades(canvas, random, size, patches);
    paintFlowers(canvas, random, size);
    return image;
}

namespace {

// Only differences between neighbouring heights are used, so the height needs no fixed zero or
// range.
struct RockSample {
    float height;
    Rgba albedo;
};

class RockField {
public:
    RockField()
        : body(21u, 4, 4), warp(22u, 3, 3), grain(23u, 64, 64), plates(24u, 3, 3), chips(25u, 8, 8),
          crackMask(26u, 4, 4), hue(27u, 2, 2) {}

    RockSample at(float u, float v) const {
        const float lumps = body.fbm(u, v, 6, 0.55f);
        // Strata: bent bands across the rock, each ending in a low step.
        const float layered = 5.0f * v + 0.9f * warp.fbm(u, v, 3);
        // The factor 5 on v has to stay a whole number: from v = 0 to v = 1 layered then rises by
        // exactly 5, and both the fraction and the index modulo 5 match at the seam.
        const float band = layered - std::floor(layered);
        // Adding 5 first keeps slightly negative bands in range: -1 becomes 4.
        const int bandIndex = static_cast<int>(std::floor(layered) + 5.0f) % 5;
        // Rises steeply over the first 0.08 of a band, to 0.3 * 0.92 = 0.276, then slopes back to
        // 0 at its end, so the next band starts at the same height.
        const float ledge = 0.3f * (smoothstep(0.0f, 0.08f, band) - band);
        // Taking the index times 3 modulo 5 gives the bands the steps -2, 1, -1, 2, 0, so
        // neighbours differ clearly in tone.
        const float bandTone = 0.07f * static_cast<float>((bandIndex * 3) % 5 - 2);

        // Cracks follow some of the borders between large plates, and finer
        // ones split a few plates into chips.
        const float wu = u + 0.04f * warp.fbm(v, u, 2);
        const float wv = v + 0.04f * warp.fbm(u, v, 2);
        // The warped coordinates make the straight cell borders wander; plates and chips share
        // them.
        const CellSample cell = plates.at(wu, wv);
        const float open = smoothstep(-0.15f, 0.25f, crackMask.fbm(u, v, 3));
        // The crack is full where both feature points are equally far away and gone once they
        // differ by 0.05 cells; open fades out whole stretches.
        const float plateCrack = open * (1.0f - smoothstep(0.0f, 0.05f, cell.second - cell.nearest));
        const CellSample chip = chips.at(wu, wv);
        const float chipOpen = smoothstep(0.2f, 0.5f, crackMask.fbm(v, u, 2));
        const float chipCrack = chipOpen * (1.0f - smoothstep(0.0f, 0.06f, chip.second - chip.nearest));
        // The maximum keeps crossing cracks from adding up to more than one full crack.
        const float crack = std::max(plateCrack, 0.7f * chipCrack);

        const float speckle = grain.fbm(u, v, 2);
        const float height = 0.45f * lumps + ledge - 0.5f * crack + 0.05f * speckle;

        static const ColorRamp grey{{0.0f, rgb255(66, 64, 62)},
                                    {0.45f, rgb255(112, 110, 106)},
                                    {0.75f, rgb255(150, 146, 140)},
                                    {1.0f, rgb255(182, 178, 170)}};
        static const ColorRamp brown{{0.0f, rgb255(72, 60, 48)},
                                     {0.45f, rgb255(120, 102, 82)},
                                     {0.75f, rgb255(158, 138, 112)},
                                     {1.0f, rgb255(188, 170, 146)}};
        const float tone = 0.5f + 0.6f * lumps + bandTone + 0.15f * speckle;
        const float brownness = std::clamp(0.5f + 0.8f * hue.fbm(u, v, 3) + 0.4f * bandTone, 0.0f, 1.0f);
        Rgba colour = mix(grey.at(tone), brown.at(tone), brownness);
        colour = mix(colour, rgb255(36, 30, 26), 0.85f * crack);
        return {height, colour};
    }

private:
    TilingNoise body;
    TilingNoise warp;
    TilingNoise grain;
    CellNoise plates;
    CellNoise chips;
    TilingNoise crackMask;
    TilingNoise hue;
};

}  // namespace

Image rockGround(int size) {
    const RockField field;
    std::vector<RockSample> samples;
    samples.reserve(static_cast<std::size_t>(size) * size);
    for (int y = 0; y < size; ++y) {
        for (int x = 0; x < size; ++x) {
            // Stored row by row to match y * size + x below. Lighting needs the neighbours to the
            // right and below as well, so it has to wait until all samples exist.
            samples.push_back(field.at(pixelCentre(x, size), pixelCentre(y, size)));
        }
    }
    auto heightAt = [&](int x, int y) {
        // Adding size once is enough because lookups go at most one pixel past the border.
        return samples[static_cast<std::size_t>(((y + size) % size) * size + (x + size) % size)].height;
    };
    // Light from the upper left, across the relief.
    const float reliefScale = static_cast<float>(size) / 72.0f;
    return Image::fromFunction(size, size, [&](int x, int y) {
        // Height steps between pixels shrink as the picture grows; reliefScale grows with it, so
        // the relief looks equally steep at any size.
        const float dx = (heightAt(x + 1, y) - heightAt(x - 1, y)) * reliefScale;
        const float dy = (heightAt(x, y + 1) - heightAt(x, y - 1)) * reliefScale;
        // This is the dot product of the surface normal (-dx, -dy, 1), scaled to unit length, with
        // the light (-0.6, -0.6, 0.55). Flat ground gets 0.55, which shades its colour by 0.45 +
        // 0.85 * 0.55, about 0.92.
        const float lit = (-dx * -0.6f - dy * -0.6f + 0.55f) / std::sqrt(dx * dx + dy * dy + 1.0f);
        return shade(samples[static_cast<std::size_t>(y * size + x)].albedo, 0.45f + 0.85f * lit);
    });
}

}  // namespace recipes
