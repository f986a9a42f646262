#include "files/UsualWindow.h"
#include "landscape/GridMesh.h"
#include "landscape/LakeMap.h"
#include "landscape/Terrain.h"
#include "rules/Camera.h"
#include "rules/Player.h"
#include "rules/WorldLayout.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

constexpr int gameColumns = scene::gridColumns;
constexpr int gameRows = scene::gridRows;
constexpr float waterLevel = static_cast<float>(scene::waterLevel);

const LakeMap& gameLakes() {
    static const MeshData mesh = Terrain::buildMesh(NoiseGenerator{}, gameColumns, gameRows);
    static const LakeMap lakes(mesh.positions, gameColumns, gameRows, waterLevel);
    return lakes;
}

// The game's own camera of a player there, in the usual window.
glm::mat4 cameraAt(glm::vec3 eye, float yaw, float pitch) {
    Player player(NoiseGenerator{}, eye.x, eye.z);
    player.placeAt(eye, yaw, pitch);
    const Camera camera = Camera::of(player, UsualWindow::width, UsualWindow::height, Camera{});
    return camera.projection * camera.view;
}

bool insideView(const glm::mat4& viewProjection, const glm::vec3& point) {
    const glm::vec4 clip = viewProjection * glm::vec4(point, 1.0f);
    return clip.w > 0.0f && std::abs(clip.x) <= clip.w && std::abs(clip.y) <= clip.w && std::abs(clip.z) <= clip.w;
}

bool inside(const ScreenArea& area, glm::vec2 point) {
    return !area.empty && point.x >= area.min.x && point.x <= area.max.x && point.y >= area.min.y &&
           point.y <= area.max.y;
}

}  // namespace

// Every point of the surface over a cell whose ground dips below the water
// and that the camera sees lands inside the area, and the cells the ripples
// may read around it are marked: no visible water is left out of the
// refraction image.
TEST(LakeMapTest, AreaHoldsEveryVisibleSpotOfWater) {
    const MeshData mesh = Terrain::buildMesh(NoiseGenerator{}, gameColumns, gameRows);
    struct View {
        glm::vec3 eye;
        float yaw;
        float pitch;
    };
    const View views[] = {{{8.74f, 0.5f, 11.47f}, 3.14f, 0.0f},
                          {{13.6f, 0.0f, 15.4f}, 1.5708f, -0.05f},
                          {{15.2f, -0.78f, 15.2f}, 1.5708f, 0.0f},
                          {{7.3f, 1.1f, 16.3f}, 2.6f, -0.75f}};
    for (const View& view : views) {
        const glm::mat4 viewProjection = cameraAt(view.eye, view.yaw, view.pitch);
        const ScreenArea area = gameLakes().screenArea(viewProjection);
        const glm::vec2 reach(0.02f);
        const ScreenMask mask = gameLakes().screenMask(viewProjection, reach, 40, 24);
        int seen = 0;
        for (int i = 0; i < gameColumns; ++i)
            for (int j = 0; j < gameColumns; ++j) {
                const glm::vec3& v = mesh.positions[static_cast<size_t>(i * (gameColumns + 1) + j)];
                if (v.y >= waterLevel) continue;
                const glm::vec4 clip = viewProjection * glm::vec4(v.x, waterLevel, v.z, 1.0f);
                if (clip.w <= 0.0f || std::abs(clip.x) > clip.w || std::abs(clip.y) > clip.w ||
                    std::abs(clip.z) > clip.w)
                    continue;
                ++seen;
                const glm::vec2 onScreen = glm::vec2(clip) / clip.w * 0.5f + 0.5f;
                EXPECT_TRUE(inside(area, onScreen)) << i << ", " << j;
                // Every cell the ripples may read from around this spot.
                for (const glm::vec2& corner : {onScreen - reach, onScreen + reach}) {
                    const glm::ivec2 cell =
                        glm::clamp(glm::ivec2(corner * glm::vec2(40.0f, 24.0f)), glm::ivec2(0), glm::ivec2(39, 23));
                    EXPECT_TRUE(mask.marked(cell.x, cell.y)) << i << ", " << j;
                }
            }
        EXPECT_GT(seen, 0);
    }
}

TEST(LakeMapTest, NoAreaWhenNoLakeIsInView) {
    // Looking up at the sky, over dry hills or over the largest lake; then
    // down into that lake.
    EXPECT_TRUE(gameLakes().screenArea(cameraAt({8.0f, 2.0f, 8.0f}, 0.0f, 1.2f)).empty);
    EXPECT_TRUE(gameLakes().screenArea(cameraAt({17.0f, 0.0f, 15.0f}, 0.0f, 1.2f)).empty);
    EXPECT_FALSE(gameLakes().screenArea(cameraAt({17.0f, 2.0f, 15.0f}, 0.0f, -1.5f)).empty);
}

TEST(LakeMapTest, HoldsOnlyForAnEyeOverTheLandscapeAboveGroundAndWater) {
    const struct {
        glm::vec3 eye;
        double ground;
        bool holds;
    } cases[] = {
        {{8.0f, 0.5f, 8.0f}, 0.2, true},    {{8.0f, 0.25f, 8.0f}, 0.2, false},  // too close to the ground
        {{8.0f, -0.9f, 8.0f}, -2.0, false},                                     // under the surface
        {{-1.0f, 0.5f, 8.0f}, 0.2, false},                                      // beyond the edge
        {{8.0f, 0.5f, 26.0f}, 0.2, false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(gameLakes().holdsFrom(c.eye, c.ground), c.holds) << c.eye.x << " " << c.eye.y << " " << c.eye.z;
}

// The water is drawn only over the patches in view. Every cell left out that
// the camera could see must have all its ground above the surface, so the
// ground, drawn before the water, hides it there anyway.
TEST(LakeMapTest, WaterLeftOutOnlyUnderTheGround) {
    const MeshData mesh = Terrain::buildMesh(NoiseGenerator{}, gameColumns, gameRows);
    const int drawn = static_cast<int>(mesh.indices.size());
    struct View {
        glm::vec3 eye;
        float yaw;
        float pitch;
    };
    const View views[] = {{{8.74f, 0.5f, 11.47f}, 3.14f, 0.0f},
                          {{13.6f, 0.0f, 15.4f}, 1.5708f, -0.05f},
                          {{7.3f, 1.1f, 16.3f}, 2.6f, -0.75f},
                          {{17.0f, 2.0f, 15.0f}, 0.0f, -1.5f},
                          {{6.0f, 2.5f, 24.0f}, 3.6f, -0.45f}};
    for (const View& view : views) {
        const glm::mat4 viewProjection = cameraAt(view.eye, view.yaw, view.pitch);
        IndexRanges ranges;
        gameLakes().rangesInView(viewProjection, ranges);
        std::vector<bool> covered(static_cast<size_t>(drawn), false);
        for (size_t r = 0; r < ranges.counts.size(); ++r) {
            const size_t first = reinterpret_cast<size_t>(ranges.offsets[r]) / sizeof(GLuint);
            ASSERT_LE(first + static_cast<size_t>(ranges.counts[r]), static_cast<size_t>(drawn));
            for (size_t k = 0; k < static_cast<size_t>(ranges.counts[r]); ++k) covered[first + k] = true;
        }
        int kept = 0;
        int seenDropped = 0;
        for (int t = 0; t < drawn; t += 3) {
            if (covered[static_cast<size_t>(t)]) {
                ++kept;
                continue;
            }
            // The triangle's ground corners and the surface over its corners and its middle.
            glm::vec3 middle(0.0f);
            bool groundAbove = true;
            bool seen = false;
            for (int corner = 0; corner < 3; ++corner) {
                const glm::vec3& v = mesh.positions[mesh.indices[static_cast<size_t>(t + corner)]];
                groundAbove = groundAbove && v.y >= waterLevel;
                middle += v / 3.0f;
                seen = seen || insideView(viewProjection, {v.x, waterLevel, v.z});
            }
            seen = seen || insideView(viewProjection, {middle.x, waterLevel, middle.z});
            if (!seen) continue;
            ++seenDropped;
            EXPECT_TRUE(groundAbove) << "triangle " << t / 3;
        }
        EXPECT_GT(kept, 0);
        EXPECT_LT(kept, drawn / 3 / 4) << "most of the surface is out of view or under ground";
        EXPECT_GT(seenDropped, 0) << "a view over land leaves dry cells out";
    }
}

namespace {

// Where the water shader looks up its reflection for a spot of the surface
// seen from `eye`, its ripples pushing the lookup by `push`; false where the
// mirrored ray shows the open sky and what is read there counts for nothing.
bool reflectionLookup(const glm::mat4& viewProjection, glm::vec3 eye, glm::vec3 spot, glm::vec2 push, glm::vec2& at) {
    const glm::vec3 toSpot = glm::normalize(spot - eye);
    const glm::vec4 clip = viewProjection * glm::vec4(toSpot.x, -toSpot.y, toSpot.z, 0.0f);
    if (clip.w <= 0.0f) return false;
    at = glm::vec2(clip) / clip.w * 0.5f + 0.5f + push;
    if (at.y >= 1.0f) return false;
    at.x = 1.0f - std::abs(1.0f - std::abs(at.x));
    at = glm::clamp(at, 0.0f, 1.0f);
    return true;
}

}  // namespace

// The reflection image is drawn only where the water may read it. Every
// lookup from a spot of the surface the camera sees, pushed by the ripples
// either way, lands inside that part; from the start the part is well short
// of the whole image, or nothing would be saved.
TEST(LakeMapTest, ReflectionDrawnWhereverTheWaterLooksItUp) {
    const MeshData mesh = Terrain::buildMesh(NoiseGenerator{}, gameColumns, gameRows);
    const int drawn = static_cast<int>(mesh.indices.size());
    // Looking down steeply, the lakes in view mirror only the sky above the
    // top of the image.
    struct View {
        glm::vec3 eye;
        float yaw;
        float pitch;
        bool mirrorsScenery;
    };
    const View views[] = {{{8.74f, 0.5f, 11.47f}, 3.14f, 0.0f, true}, {{13.6f, 0.0f, 15.4f}, 1.5708f, -0.05f, true},
                          {{7.3f, 1.1f, 16.3f}, 2.6f, -0.75f, false}, {{6.0f, 2.5f, 24.0f}, 3.6f, -0.45f, false},
                          {{13.0f, 0.3f, 14.0f}, 0.8f, 0.4f, true},   {{12.0f, 0.4f, 9.0f}, 2.2f, -0.2f, true}};
    const float ripple = 0.02f;
    for (const View& view : views) {
        const glm::mat4 viewProjection = cameraAt(view.eye, view.yaw, view.pitch);
        const ScreenArea area = gameLakes().mirrorArea(viewProjection, view.eye.y, glm::vec2(ripple));
        int lookups = 0;
        for (int t = 0; t < drawn; t += 3) {
            glm::vec3 corners[3];
            bool wet = false;
            for (int c = 0; c < 3; ++c) {
                corners[c] = mesh.positions[mesh.indices[static_cast<size_t>(t + c)]];
                wet = wet || corners[c].y < waterLevel;
                corners[c].y = waterLevel;
            }
            if (!wet) continue;
            for (const glm::vec3& spot :
                 {corners[0], corners[1], corners[2], (corners[0] + corners[1] + corners[2]) / 3.0f}) {
                if (!insideView(viewProjection, spot)) continue;
                for (const glm::vec2& push :
                     {glm::vec2(-ripple), glm::vec2(ripple), glm::vec2(ripple, -ripple), glm::vec2(-ripple, ripple)}) {
                    glm::vec2 at;
                    if (!reflectionLookup(viewProjection, view.eye, spot, push, at)) continue;
                    ++lookups;
                    EXPECT_TRUE(inside(area, at))
                        << "view at " << view.eye.x << ", " << view.eye.z << ": lookup " << at.x << ", " << at.y;
                }
            }
        }
        EXPECT_EQ(lookups > 0, view.mirrorsScenery) << "view at " << view.eye.x << ", " << view.eye.z;
    }
    const View& start = views[0];
    const ScreenArea fromStart =
        gameLakes().mirrorArea(cameraAt(start.eye, start.yaw, start.pitch), start.eye.y, glm::vec2(ripple));
    EXPECT_LT((fromStart.max.x - fromStart.min.x) * (fromStart.max.y - fromStart.min.y), 0.6f);
}
