/*
 * Tests the water surface in two independent halves. The mesh tests build a grid from a column
 * count, a row count and a level, then check its size, height, vertex order, extent and winding,
 * both for the game's own layout and for a small uneven grid. The move factor tests feed a value
 * and a step into a pure function, first as single cases and then as a whole cycle where each
 * result is the next input.
 */
#include "landscape/GridMesh.h"
#include "landscape/Water.h"
#include "rules/WorldLayout.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

constexpr int gameColumns = scene::gridColumns;
constexpr int gameRows = scene::gridRows;
constexpr double gameLevel = scene::waterLevel;

TEST(WaterMesh, GameSurfaceIsFlatAtTheWaterLevelFacingUp) {
    const MeshData mesh = Water::buildMesh(gameColumns, gameRows, gameLevel);
    // 128 by 128 cells need 129 * 129 = 16641 vertices. Both sizes are asserted because the loop
    // below indexes the normals by the position count.
    ASSERT_EQ(mesh.positions.size(), 16641u);
    ASSERT_EQ(mesh.normals.size(), 16641u);
    EXPECT_TRUE(mesh.uvs.empty());
    for (size_t v = 0; v < mesh.positions.size(); ++v) {
        // The level is a double but positions hold floats, so the expected number is -0.8 rounded
        // to float and widened back.
        ASSERT_EQ(static_cast<double>(mesh.positions[v].y), -0.800000011920929) << "vertex " << v;
        ASSERT_EQ(mesh.normals[v], glm::vec3(0.0f, 1.0f, 0.0f)) << "vertex " << v;
    }
}

TEST(WaterMesh, VertexIJLiesOnTheTerrainGrid) {
    const MeshData mesh = Water::buildMesh(gameColumns, gameRows, gameLevel);
    struct Case {
        int i, j;
        float x, z;
    };
    const Case cases[] = {{0, 0, 0.0f, 0.0f},
                          {0, 128, 0.0f, 25.6f},
                          {1, 0, 0.2f, 0.0f},
                          {128, 64, 25.6f, 12.8f},
                          {128, 128, 25.6f, 25.6f}};
    for (const Case& c : cases) {
        // Vertices run along z first: one step in j moves 0.2 in z, while one step in i skips 129
        // vertices and moves 0.2 in x.
        const glm::vec3 p = mesh.positions[static_cast<size_t>(c.i * (gameColumns + 1) + c.j)];
        EXPECT_FLOAT_EQ(p.x, c.x) << c.i << "," << c.j;
        EXPECT_FLOAT_EQ(p.z, c.z) << c.i << "," << c.j;
    }
}

TEST(WaterMesh, CoversTheTerrainSquare) {
    const MeshData mesh = Water::buildMesh(gameColumns, gameRows, gameLevel);
    ASSERT_EQ(mesh.indices.size(), 98304u);
    const int drawn = static_cast<int>(mesh.indices.size());
    glm::vec3 low(1e9f), high(-1e9f);
    // Going through the indices counts only vertices that some triangle uses, so an undrawn edge
    // would shrink the bounds.
    for (int k = 0; k < drawn; ++k) {
        const glm::vec3 p = mesh.positions[mesh.indices[static_cast<size_t>(k)]];
        low = glm::min(low, p);
        high = glm::max(high, p);
    }
    EXPECT_FLOAT_EQ(low.x, 0.0f);
    EXPECT_FLOAT_EQ(low.z, 0.0f);
    EXPECT_FLOAT_EQ(high.x, 25.6f);
    EXPECT_FLOAT_EQ(high.z, 25.6f);
}

TEST(WaterMesh, SmallGridTrianglesFaceUp) {
    const MeshData mesh = Water::buildMesh(2, 3, 1.5);
    EXPECT_EQ(mesh.positions.size(), 12u);
    ASSERT_EQ(mesh.indices.size(), 36u);
    for (size_t t = 0; t < mesh.indices.size(); t += 3) {
        const glm::vec3 a = mesh.positions[mesh.indices[t]];
        const glm::vec3 b = mesh.positions[mesh.indices[t + 1]];
        const glm::vec3 c = mesh.positions[mesh.indices[t + 2]];
        // A positive y means the corners run counter-clockwise seen from above; a triangle of zero
        // area fails too.
        EXPECT_GT(glm::cross(b - a, c - a).y, 0.0f) << "triangle " << t / 3;
        EXPECT_EQ(a.y, 1.5f);
    }
}

struct MoveCase {
    const char* what;
    float moveFactor;
    float step;
    float expected;
};

TEST(WaterMoveFactor, WrapsToZeroOnlyOncePastOne) {
    const float waveSpeed = 0.03f;
    // Exact comparison works because 0.75 + 0.25 is exactly 1 in floats and a wrap gives plain 0,
    // so 0.99 + 0.02 leaves no 0.01 behind.
    const MoveCase cases[] = {
        {"ordinary frame", 0.1f, waveSpeed * 0.5f, 0.1f + waveSpeed * 0.5f},
        {"past one drops the excess", 0.99f, 0.02f, 0.0f},
        {"exactly one stays", 0.75f, 0.25f, 1.0f},
        {"from exactly one the next step wraps", 1.0f, waveSpeed * 0.001f, 0.0f},
        {"a 40 second frame", 0.3f, waveSpeed * 40.0f, 0.0f},
        {"a zero frame", 0.5f, 0.0f, 0.5f},
    };
    for (const MoveCase& c : cases) EXPECT_EQ(Water::advanceMoveFactor(c.moveFactor, c.step), c.expected) << c.what;
}

TEST(WaterMoveFactor, CyclesAboutEveryThirtyThreeSeconds) {
    float moveFactor = 0.0f;
    const float frame = 1.0f / 60.0f;
    int frames = 0;
    // The factor starts at the value that ends the loop, so the check must follow the first step.
    // At 0.0005 a frame, about 2001 frames pass one, or 33.35 seconds; the tolerance of three
    // frames absorbs accumulated rounding.
    do {
        moveFactor = Water::advanceMoveFactor(moveFactor, 0.03f * frame);
        ASSERT_GE(moveFactor, 0.0f);
        ASSERT_LE(moveFactor, 1.0f);
        ++frames;
    } while (moveFactor != 0.0f);
    EXPECT_NEAR(frames * frame, 33.35, 0.05);
}

}  // namespace
