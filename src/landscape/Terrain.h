#pragma once

#include "landscape/GridObject.h"
#include "objects/IndexRanges.h"
#include "objects/MeshData.h"
#include "rules/NoiseGenerator.h"

class Frustum;

// A run of drawn cells along one grid row, with the box its triangles fill.
struct TerrainStrip {
    glm::vec3 boxMin;
    glm::vec3 boxMax;
    GLsizei firstIndex;
    GLsizei indexCount;
};

// The landscape: a grid whose heights and normals come from the height
// function.
class Terrain : public GridObject {
public:
    Terrain(const ShaderProgram* program, const NoiseGenerator& noise, int columns, int rows);

    // Draws only the strips that may show in `frustum` (built from this
    // terrain's MVP), nearest to `eye` first: the same pixels as draw(), but
    // hidden ground fails the depth test before it is shaded.
    void drawVisible(const Frustum& frustum, const glm::vec3& eye);

    // The mesh as plain data, so it can be checked without a GL context.
    static MeshData buildMesh(const NoiseGenerator& noise, int columns, int rows);
    // The drawn cells cut into strips of `cellsPerStrip` cells along each row.
    static std::vector<TerrainStrip> buildStrips(const std::vector<glm::vec3>& vertices, int columns, int rows,
                                                 int cellsPerStrip);
    // The visible strips, nearest to `eye` first.
    static void collectVisible(const std::vector<TerrainStrip>& strips, const Frustum& frustum, const glm::vec3& eye,
                               IndexRanges& ranges);

private:
    std::vector<TerrainStrip> strips;
    // Kept from frame to frame so that a frame allocates nothing.
    IndexRanges visibleRanges;
};
