/*
 * Builds the landscape mesh from the height function and draws only the parts a view may show. The
 * constructor samples heights and normals into a grid, uploads it through the base class and cuts
 * the same grid into strips with bounding boxes. For each view the strips are tested against the
 * frustum, sorted by distance and turned into index ranges to draw. Strips and index buffer have
 * to agree on six indices a cell, counted row by row.
 */
#include "landscape/Terrain.h"

#include "landscape/GridMesh.h"
#include "view/Frustum.h"

#include <algorithm>

namespace {

// Sixteen cells (3.2 units) along a row: fine enough to leave most of the
// landscape out of a view that reaches 10 units, coarse enough to test 1,024
// boxes a pass.
constexpr int cellsPerStrip = 16;

glm::vec3 unit(const glm::vec3& v) { return v * (1.0f / glm::length(v)); }

// Heights of the neighbours come from the height function itself, not from the
// grid, so normals along the edges of the grid are as smooth as inside it.
// Coordinates and heights are rounded to float before the edges are formed.
glm::vec3 vertexNormal(const NoiseGenerator& noise, double x, double z, double h) {
    const double step = static_cast<double>(static_cast<float>(GridMesh::spacing));
    const double xL = x - step, xR = x + step, zD = z - step, zU = z + step;
    const double hL = noise.heightAt(xL, z) * noise.amplitude();
    const double hD = noise.heightAt(x, zD) * noise.amplitude();
    const double hR = noise.heightAt(xR, z) * noise.amplitude();
    const double hU = noise.heightAt(x, zU) * noise.amplitude();

    const auto f = [](double value) { return static_cast<float>(value); };
    // Edges from the vertex to its four neighbours. Taken in the order of the cross products
    // below, each face normal has a y near step * step (0.04) whatever the heights, so all four
    // point up and neither they nor their sum has zero length.
    const glm::vec3 left(f(xL) - f(x), f(hL) - f(h), 0.0f);
    const glm::vec3 right(f(xR) - f(x), f(hR) - f(h), 0.0f);
    const glm::vec3 down(0.0f, f(hD) - f(h), f(zD) - f(z));
    const glm::vec3 up(0.0f, f(hU) - f(h), f(zU) - f(z));

    // One face normal per quadrant around the vertex, each counted equally.
    const glm::vec3 sum = unit(glm::cross(down, left)) + unit(glm::cross(right, down)) + unit(glm::cross(up, right)) +
                          unit(glm::cross(left, up));
    return unit(sum);
}

}  // namespace

MeshData Terrain::buildMesh(const NoiseGenerator& noise, int columns, int rows) {
    MeshData mesh;
    const size_t count = static_cast<size_t>(GridMesh::vertexCount(columns, rows));
    mesh.positions.reserve(count);
    mesh.normals.reserve(count);
    for (int i = 0; i <= rows; ++i) {
        for (int j = 0; j <= columns; ++j) {
            const double x = GridMesh::coordinate(i);
            const double z = GridMesh::coordinate(j);
            const double h = noise.heightAt(x, z) * noise.amplitude();
            mesh.positions.emplace_back(static_cast<float>(x), static_cast<float>(h), static_cast<float>(z));
            mesh.normals.push_back(vertexNormal(noise, x, z, h));
        }
    }
    mesh.indices = GridMesh::indices(columns, rows);
    return mesh;
}

// The base class is constructed first, so vertices() is already filled when the strips are cut
// from it.
Terrain::Terrain(const ShaderProgram* program, const NoiseGenerator& noise, int columns, int rows)
    : GridObject(program, buildMesh(noise, columns, rows)),
      strips(buildStrips(vertices(), columns, rows, cellsPerStrip)) {}

std::vector<TerrainStrip> Terrain::buildStrips(const std::vector<glm::vec3>& vertices, int columns, int rows,
                                               int cellsPerStrip) {
    std::vector<TerrainStrip> result;
    const int stride = columns + 1;
    for (int i = 0; i < rows; ++i) {
        for (int first = 0; first < columns; first += cellsPerStrip) {
            const int last = std::min(first + cellsPerStrip, columns);
            // The box starts as a single vertex and grows below. With 40 columns and 16 cells a
            // strip, the last strip of row 1 has first = 32 and last = 40: it starts at index 6 *
            // (40 + 32) = 432 and holds 48 indices.
            TerrainStrip strip{vertices[static_cast<size_t>(i * stride + first)],
                               vertices[static_cast<size_t>(i * stride + first)], 6 * (i * columns + first),
                               6 * (last - first)};
            // Cells need the vertices on both their sides, so `last` is included: 16 cells span 17
            // vertices in each of two rows.
            for (int row = i; row <= i + 1; ++row)
                for (int j = first; j <= last; ++j) {
                    const glm::vec3& v = vertices[static_cast<size_t>(row * stride + j)];
                    strip.boxMin = glm::min(strip.boxMin, v);
                    strip.boxMax = glm::max(strip.boxMax, v);
                }
            result.push_back(strip);
        }
    }
    return result;
}

void Terrain::collectVisible(const std::vector<TerrainStrip>& strips, const Frustum& frustum, const glm::vec3& eye,
                             IndexRanges& ranges) {
    std::vector<std::pair<float, const TerrainStrip*>> visible;
    for (const TerrainStrip& strip : strips) {
        if (!frustum.mayShow(strip.boxMin, strip.boxMax)) continue;
        // Distance is measured to the box's centre and left squared, which sorts the same without
        // a root. `eye` must be in the mesh's own coordinates, as the boxes are.
        const glm::vec3 offset = 0.5f * (strip.boxMin + strip.boxMax) - eye;
        visible.emplace_back(glm::dot(offset, offset), &strip);
    }
    std::sort(visible.begin(), visible.end());
    ranges.clear();
    for (const auto& [distance, strip] : visible) ranges.add(strip->firstIndex, strip->indexCount);
}

void Terrain::drawVisible(const Frustum& frustum, const glm::vec3& eye) {
    collectVisible(strips, frustum, eye, visibleRanges);
    drawRanges(GL_TRIANGLES, visibleRanges);
}
