/*
 * Paints a tree from back to front: the farthest layer of leaf clusters, then trunk, roots and
 * branches, then three nearer layers that cover parts of the wood. Cluster placement and leaf
 * scattering take turns drawing from one seeded Random, so adding, removing or reordering a draw
 * changes what is placed after it. Shapes are laid out in grid units, while noise is read at pixel
 * position divided by image size.
 */
#include "TreeSprite.h"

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

// Built once, on the first call, because the cluster paint looks it up again for each point it
// colours.
const ColorRamp& foliage() {
    static const ColorRamp ramp{{0.0f, rgb255(18, 40, 18)},
                                {0.25f, rgb255(34, 72, 26)},
                                {0.5f, rgb255(58, 108, 34)},
                                {0.75f, rgb255(104, 150, 50)},
                                {1.0f, rgb255(170, 198, 88)}};
    return ramp;
}

// The paint captures by value since the noise and ramp are locals, gone once this returns. With 24
// cells across but 3 down, the grain stretches into vertical streaks.
Paint barkPaint(const Grid& grid, float size) {
    const TilingNoise streaks(51u, 24, 3);
    const ColorRamp bark{{0.0f, rgb255(46, 32, 22)}, {0.5f, rgb255(88, 64, 42)}, {1.0f, rgb255(128, 100, 70)}};
    const float centre = grid.length(250.0f);
    const float halfWidth = grid.length(30.0f);
    return [=](Vec2 p) {
        const float grain = 0.5f + 0.5f * streaks.fbm(p.x / size, p.y / size, 3);
        const float side = std::clamp((p.x - centre) / halfWidth, -1.0f, 1.0f);
        // The factor falls from left to right across the trunk: x = 220 gives 1.4, 250 gives 1.05
        // and 280 gives 0.7. Branches farther out keep the end values.
        return shade(bark.at(grain), 1.05f - 0.35f * side);
    };
}

void paintTrunk(Canvas& canvas, const Grid& grid, float size) {
    const Paint bark = barkPaint(grid, size);
    auto point = [&](float x, float y, float r) { return Stroke::Point{grid.at(x, y), grid.length(r)}; };
    const std::vector<Stroke> wood{
        Stroke({point(256, 496, 24), point(254, 430, 17), point(258, 360, 14), point(253, 280, 12), point(257, 200, 8),
                point(255, 150, 5)}),
        Stroke({point(250, 492, 12), point(226, 506, 6), point(208, 510, 3)}),
        Stroke({point(262, 492, 12), point(288, 505, 6), point(306, 510, 3)}),
        Stroke({point(254, 340, 8), point(206, 282, 6), point(160, 246, 3)}),
        Stroke({point(257, 310, 8), point(312, 250, 6), point(364, 214, 3)}),
        Stroke({point(255, 262, 6), point(214, 196, 4), point(196, 150, 2)}),
        Stroke({point(257, 238, 6), point(300, 170, 4), point(318, 120, 2)}),
    };
    for (const Stroke& limb : wood) {
        canvas.fill(limb, bark);
    }
}

struct Cluster {
    Vec2 centre;
    float radius;
    float tone;
};

// Leaf clusters inside the crown's outline, for one depth layer.
std::vector<Cluster> placeClusters(Random& random, const Grid& grid, int layer) {
    const Vec2 crownCentre = grid.at(256.0f, 196.0f);
    const Vec2 crownRadii{grid.length(196.0f), grid.length(150.0f)};
    // Layers 0 to 3 get 14, 20, 26 and 32 clusters, while their radii shrink from 46-70 units to
    // 28-52.
    const int count = 14 + 6 * layer;
    std::vector<Cluster> clusters;
    while (static_cast<int>(clusters.size()) < count) {
        const Vec2 offset{random.signedUnit(), random.signedUnit()};
        // Rejecting points outside the unit disc keeps centres evenly spread; scaling then turns
        // the disc into the crown's ellipse. A rejected try still uses up two draws.
        if (dot(offset, offset) > 1.0f) {
            continue;
        }
        const float radius = grid.length(random.range(46.0f, 70.0f) - 6.0f * layer);
        const Vec2 centre{crownCentre.x + offset.x * crownRadii.x, crownCentre.y + offset.y * crownRadii.y};
        // Light from above: clusters high in the crown and in front are brighter.
        const float height = 1.0f - std::clamp((centre.y - grid.length(40.0f)) / grid.length(320.0f), 0.0f, 1.0f);
        const float tone = 0.14f + 0.13f * layer + 0.3f * height + random.range(-0.06f, 0.06f);
        clusters.push_back({centre, radius, tone});
    }
    // Lower clusters are painted later, so their bright tops overlap the dark undersides of those
    // above.
    std::sort(clusters.begin(), clusters.end(),
              [](const Cluster& a, const Cluster& b) { return a.centre.y < b.centre.y; });
    return clusters;
}

// Tone across a cluster: bright at its upper left, dark at its lower right.
float lightAcross(const Cluster& cluster, Vec2 p) {
    const Vec2 offset = (p - cluster.centre) * (1.0f / cluster.radius);
    // As y grows downwards, a point half a radius above the centre gains 0.14, and one half a
    // radius to the right loses 0.06.
    return -0.28f * offset.y - 0.12f * offset.x;
}

void paintCluster(Canvas& canvas, Random& random, const TilingNoise& leafTexture, const Cluster& cluster,
                  const Grid& grid, float size) {
    const Cluster c = cluster;
    canvas.fill(Ellipse(c.centre, {c.radius, c.radius * 0.86f}), [&leafTexture, c, size](Vec2 p) {
        const float texture = 0.12f * leafTexture.fbm(p.x / size, p.y / size, 3);
        return foliage().at(c.tone + lightAcross(c, p) + texture);
    });
    // Single leaves around and over the cluster break up its outline.
    const int leaves = static_cast<int>(c.radius / grid.scale * 1.6f);
    for (int i = 0; i < leaves; ++i) {
        const float angle = random.range(0.0f, 2.0f * pi);
        // The square root spreads leaves evenly by area instead of crowding them at the centre.
        // Reach runs from about 0.32 to 1.02 radii, so some leaves cross the cluster's edge.
        const float reach = c.radius * std::sqrt(random.range(0.1f, 1.0f)) * 1.02f;
        const Vec2 at = polar(c.centre, reach, angle);
        const float tilt = angle + random.range(-0.8f, 0.8f);
        const float tone = c.tone + lightAcross(c, at) + random.range(-0.08f, 0.14f);
        canvas.fill(Ellipse(at, {grid.length(random.range(6.0f, 9.0f)), grid.length(random.range(3.0f, 4.2f))}, tilt),
                    foliage().at(tone));
    }
}

}  // namespace

Image tree(int size) {
    Image image(size, size);
    Canvas canvas(image);
    const Grid grid = Grid::forSize(size);
    const TilingNoise leafTexture(52u, 24, 24);
    Random random(53u);
    // Placement finishes its draws before any painting starts, since paintCluster draws from the
    // same Random.
    const std::vector<Cluster> back = placeClusters(random, grid, 0);
    for (const Cluster& cluster : back) {
        paintCluster(canvas, random, leafTexture, cluster, grid, static_cast<float>(size));
    }
    paintTrunk(canvas, grid, static_cast<float>(size));
    for (int layer = 1; layer < 4; ++layer) {
        for (const Cluster& cluster : placeClusters(random, grid, layer)) {
            paintCluster(canvas, random, leafTexture, cluster, grid, static_cast<float>(size));
        }
    }
    return image;
}

}  // namespace recipes
