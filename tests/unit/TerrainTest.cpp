/*
 * Builds the game's landscape mesh and checks it as a whole (counts, extent, normals), at single
 * vertices against stored values, and as the strips its index list is cut into for culling. All
 * but the flat-ground test share one constant mesh, built on first use. The culling test passes
 * the strips and a frustum to the range collector, turns the byte ranges it gets back into index
 * numbers, and compares these with a direct clip test of each triangle's corners.
 */
#include "landscape/GridMesh.h"
#include "landscape/Terrain.h"
#include "rules/WorldLayout.h"
#include "view/Frustum.h"

#include <glm/gtc/matrix_transform.hpp>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

namespace {

constexpr int gameColumns = scene::gridColumns;
constexpr int gameRows = scene::gridRows;

const MeshData& gameMesh() {
    static const MeshData mesh = Terrain::buildMesh(NoiseGenerator{}, gameColumns, gameRows);
    return mesh;
}

// i counts along x and j along z, and the vertices of one i lie side by side: on the game's grid
// (42, 100) is 42 * 129 + 100 = 5518.
size_t vertexIndex(int i, int j, int columns = gameColumns) { return static_cast<size_t>(i) * (columns + 1) + j; }

// Half a unit of the fourth decimal, plus float rounding: the normal of
// (64, 64) has z = -0.42124999, right on the rounding edge of -0.4213.
constexpr float fourDecimals = 0.5e-4f + 1e-7f;

}  // namespace

TEST(TerrainTest, GameGridHasItsCountsAndDrawsTheSquareFromZeroTo25_6) {
    const MeshData& mesh = gameMesh();
    // 128 cells a side have 129 vertices a side, so 129 * 129 = 16641; 128 * 128 cells of two
    // triangles take 98304 indices.
    EXPECT_EQ(mesh.positions.size(), 16641u);
    EXPECT_EQ(mesh.normals.size(), 16641u);
    EXPECT_EQ(mesh.indices.size(), 98304u);
    const int drawn = static_cast<int>(mesh.indices.size());

    // The bounds start inside out so that the first vertex replaces them all. Going through the
    // indices measures what the triangles use; a vertex that no triangle touches would not count.
    float minX = 1e9f, maxX = -1e9f, minZ = 1e9f, maxZ = -1e9f;
    for (int k = 0; k < drawn; ++k) {
        const glm::vec3& p = mesh.positions.at(mesh.indices[static_cast<size_t>(k)]);
        minX = std::min(minX, p.x), maxX = std::max(maxX, p.x);
        minZ = std::min(minZ, p.z), maxZ = std::max(maxZ, p.z);
    }
    EXPECT_FLOAT_EQ(minX, 0.0f);
    EXPECT_FLOAT_EQ(maxX, 25.6f);
    EXPECT_FLOAT_EQ(minZ, 0.0f);
    EXPECT_FLOAT_EQ(maxZ, 25.6f);
}

TEST(TerrainTest, ReferenceVerticesAndNormals) {
    struct Case {
        int i, j;
        glm::vec3 position;
        glm::vec3 normal;
    };
    // Vertices are 0.2 apart. (42, 100) lies off the diagonal, so swapped axes would show: x is 42
    // * 0.2 = 8.4 and z is 100 * 0.2 = 20.
    const Case cases[] = {
        {0, 0, {0.0f, -3.5990822f, 0.0f}, {-0.0481f, 0.9986f, -0.0218f}},
        {64, 64, {12.8f, -1.0411762f, 12.8f}, {-0.5054f, 0.7531f, -0.4213f}},
        {42, 100, {8.4f, 1.2751322f, 20.0f}, {0.6304f, 0.7563f, 0.1750f}},
    };
    const MeshData& mesh = gameMesh();
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "vertex (" << c.i << ", " << c.j << ")");
        const glm::vec3& position = mesh.positions.at(vertexIndex(c.i, c.j));
        const glm::vec3& normal = mesh.normals.at(vertexIndex(c.i, c.j));
        for (int axis = 0; axis < 3; ++axis) {
            EXPECT_NEAR(position[axis], c.position[axis], 1e-5f);
            EXPECT_NEAR(normal[axis], c.normal[axis], fourDecimals);
        }
    }
}

TEST(TerrainTest, EveryNormalIsUnitLengthAndPointsUp) {
    const MeshData& mesh = gameMesh();
    size_t bad = 0;
    for (const glm::vec3& normal : mesh.normals)
        if (std::abs(glm::length(normal) - 1.0f) > 1e-5f || normal.y <= 0.0f) ++bad;
    EXPECT_EQ(bad, 0u);
}

TEST(TerrainTest, FlatGroundGivesStraightUpNormals) {
    // A height function that is zero everywhere.
    const NoiseGenerator flat({.amplitude = 0.0});
    const MeshData mesh = Terrain::buildMesh(flat, 3, 2);
    for (const glm::vec3& normal : mesh.normals) {
        // Around zero this comparison leaves next to no tolerance, so x and z must cancel out
        // exactly; a negative zero still passes.
        EXPECT_FLOAT_EQ(normal.x, 0.0f);
        EXPECT_FLOAT_EQ(normal.y, 1.0f);
        EXPECT_FLOAT_EQ(normal.z, 0.0f);
    }
}

namespace {

std::vector<TerrainStrip> gameStrips() { return Terrain::buildStrips(gameMesh().positions, gameColumns, gameRows, 16); }

// Compares against w before the perspective divide. A point behind the eye has a negative w, which
// no absolute value can stay below.
bool insideClipVolume(const glm::mat4& viewProjection, const glm::vec3& point) {
    const glm::vec4 clip = viewProjection * glm::vec4(point, 1.0f);
    return clip.w > 0.0f && std::abs(clip.x) <= clip.w && std::abs(clip.y) <= clip.w && std::abs(clip.z) <= clip.w;
}

// Which drawn indices the ranges cover.
std::vector<bool> coveredIndices(const IndexRanges& ranges, int drawn) {
    std::vector<bool> covered(static_cast<size_t>(drawn), false);
    for (size_t r = 0; r < ranges.counts.size(); ++r) {
        // The offsets are byte counts held as pointers, the form OpenGL's indexed draw calls take:
        // byte 384 is index 96.
        const size_t first = reinterpret_cast<size_t>(ranges.offsets[r]) / sizeof(GLuint);
        for (size_t k = 0; k < static_cast<size_t>(ranges.counts[r]); ++k) covered[first + k] = true;
    }
    return covered;
}

}  // namespace

TEST(TerrainTest, StripsTileTheDrawnIndicesInOrderAndBoxTheirVertices) {
    const std::vector<TerrainStrip> strips = gameStrips();
    // Each of the 128 lines of cells is cut into 128 / 16 = 8 strips, which makes 16 * 6 = 96
    // indices a strip.
    ASSERT_EQ(strips.size(), 128u * 8u);
    const MeshData& mesh = gameMesh();
    // Where the next strip has to start. Together with the final total this rules out gaps,
    // overlaps and a missing tail.
    GLsizei next = 0;
    for (const TerrainStrip& strip : strips) {
        ASSERT_EQ(strip.firstIndex, next);
        for (GLsizei k = 0; k < strip.indexCount; ++k) {
            const glm::vec3& v = mesh.positions[mesh.indices[static_cast<size_t>(strip.firstIndex + k)]];
            ASSERT_TRUE(glm::all(glm::greaterThanEqual(v, strip.boxMin)) &&
                        glm::all(glm::lessThanEqual(v, strip.boxMax)));
        }
        next += strip.indexCount;
    }
    EXPECT_EQ(next, static_cast<GLsizei>(mesh.indices.size()));
}

// Every triangle with a corner inside the view is drawn; most of the landscape
// is left out of a view that reaches 10 units.
TEST(TerrainTest, VisibleRangesHoldEveryTriangleTheViewCanShow) {
    const glm::mat4 projection = glm::perspective(30.0f, 1280.0f / 720.0f, 0.01f, 10.0f);
    struct Eye {
        glm::vec3 at;
        glm::vec3 towards;
    };
    const Eye eyes[] = {{{8.74f, 0.5f, 11.47f}, {0.0f, 0.0f, -1.0f}},
                        {{13.6f, 0.2f, 15.4f}, {1.0f, -0.05f, 0.0f}},
                        {{6.0f, 2.5f, 24.0f}, {-0.4f, -0.4f, -0.8f}}};
    const std::vector<TerrainStrip> strips = gameStrips();
    const MeshData& mesh = gameMesh();
    const int drawn = static_cast<int>(mesh.indices.size());
    for (const Eye& eye : eyes) {
        // The view directions are not unit length, hence the normalizing. None may point straight
        // up or down, or the cross product would be zero and have no direction.
        const glm::vec3 side = glm::normalize(glm::cross(eye.towards, glm::vec3(0.0f, 1.0f, 0.0f)));
        const glm::vec3 up = glm::cross(side, glm::normalize(eye.towards));
        const glm::mat4 viewProjection = projection * glm::lookAt(eye.at, eye.at + eye.towards, up);
        IndexRanges ranges;
        Terrain::collectVisible(strips, Frustum(viewProjection), eye.at, ranges);
        const std::vector<bool> covered = coveredIndices(ranges, drawn);
        int coveredCount = 0;
        for (int t = 0; t < drawn; t += 3) {
            // The first index speaks for the whole triangle, which holds as long as ranges begin
            // and end on multiples of three.
            coveredCount += covered[static_cast<size_t>(t)] ? 3 : 0;
            for (int corner = 0; corner < 3; ++corner) {
                const glm::vec3& v = mesh.positions[mesh.indices[static_cast<size_t>(t + corner)]];
                // The check goes one way: a covered triangle with no corner in view is no error.
                if (insideClipVolume(viewProjection, v)) {
                    ASSERT_TRUE(covered[static_cast<size_t>(t)]) << "triangle " << t / 3;
                }
            }
        }
        // Without the upper bound, a collector that returned every strip would pass; the lower
        // bound fails a view that gathers nothing.
        EXPECT_LT(coveredCount, drawn / 2);
        EXPECT_GT(coveredCount, 0);
    }
}
