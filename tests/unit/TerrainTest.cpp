#include "world/GridMesh.h"
#include "world/Terrain.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

namespace {

constexpr int gameColumns = 128;
constexpr int gameRows = 256;

const MeshData& gameMesh() {
    static const MeshData mesh = Terrain::buildMesh(NoiseGenerator{}, gameColumns, gameRows);
    return mesh;
}

size_t vertexIndex(int i, int j, int columns = gameColumns) {
    return static_cast<size_t>(i) * (columns + 1) + j;
}

// Half a unit of the fourth decimal, plus float rounding: the normal of
// (64, 64) has z = -0.42124999, right on the rounding edge of -0.4213.
constexpr float fourDecimals = 0.5e-4f + 1e-7f;

// The corners laid along the linear vertex index, four at a time.
const glm::vec2 quadCorners[4] = {{1, 0}, {1, 1}, {0, 1}, {0, 0}};

}  // namespace

TEST(TerrainTest, GameGridHasItsCountsAndDrawsTheSquareFromZeroTo25_6) {
    const MeshData& mesh = gameMesh();
    EXPECT_EQ(mesh.positions.size(), 33153u);
    EXPECT_EQ(mesh.normals.size(), 33153u);
    EXPECT_EQ(mesh.uvs.size(), 33153u);
    EXPECT_EQ(mesh.indices.size(), 196608u);
    const int drawn = GridMesh::drawnIndexCount(gameColumns, gameRows);
    EXPECT_EQ(drawn, 98304);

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
    // The other half is built all the same, out to x = 51.2.
    EXPECT_FLOAT_EQ(mesh.positions.at(vertexIndex(256, 128)).x, 51.2f);
}

TEST(TerrainTest, ReferenceVerticesAndNormals) {
    struct Case {
        int i, j;
        glm::vec3 position;
        glm::vec3 normal;
    };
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
    NoiseGenerator flat;
    flat.amplitude = 0.0;
    const MeshData mesh = Terrain::buildMesh(flat, 3, 2);
    for (const glm::vec3& normal : mesh.normals) {
        EXPECT_FLOAT_EQ(normal.x, 0.0f);
        EXPECT_FLOAT_EQ(normal.y, 1.0f);
        EXPECT_FLOAT_EQ(normal.z, 0.0f);
    }
}

TEST(TerrainTest, TextureCoordinatesFollowTheLinearVertexIndex) {
    const MeshData& mesh = gameMesh();
    struct Case {
        size_t element;
        glm::vec2 uv;
    };
    const Case cases[] = {
        {0, quadCorners[0]},
        {1, quadCorners[1]},
        {2, quadCorners[2]},
        {3, quadCorners[3]},
        {4, quadCorners[0]},
        // One grid row holds 129 vertices, so the pattern shifts by one per row.
        {vertexIndex(1, 0), quadCorners[1]},
        {vertexIndex(2, 3), quadCorners[1]},
        {32760, quadCorners[0]},
        {32762, quadCorners[2]},
        // From 32,764 on (rows x columns - 4) nothing is patterned.
        {32764, {0, 0}},
        {32765, {0, 0}},
        {32766, {0, 0}},
        {33152, {0, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "element " << c.element);
        EXPECT_EQ(mesh.uvs.at(c.element), c.uv);
    }
}

TEST(TerrainTest, SmallGridsPatternOnlyWhenTheyHaveMoreThanFourCells) {
    struct Case {
        int columns, rows;
        size_t patterned;
    };
    const Case cases[] = {{1, 1, 0}, {2, 2, 0}, {4, 1, 0}, {1, 4, 0}, {5, 1, 4}, {3, 3, 8}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.columns << " x " << c.rows);
        const MeshData mesh = Terrain::buildMesh(NoiseGenerator{}, c.columns, c.rows);
        ASSERT_EQ(mesh.uvs.size(), static_cast<size_t>((c.columns + 1) * (c.rows + 1)));
        for (size_t k = 0; k < mesh.uvs.size(); ++k) {
            const glm::vec2 expected = k < c.patterned ? quadCorners[k % 4] : glm::vec2(0, 0);
            EXPECT_EQ(mesh.uvs[k], expected) << "element " << k;
        }
    }
}
