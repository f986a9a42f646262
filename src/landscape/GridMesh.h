#pragma once

#include "rules/WorldLayout.h"

#include <GL/glew.h>

#include <vector>

// Shared layout of the terrain and water grids: vertex (i, j) with i along x
// (0..rows) and j along z (0..columns), 0.2 apart, stored at i*(columns+1)+j.
class GridMesh {
public:
    static constexpr double spacing = 0.2;

    static int vertexCount(int columns, int rows) { return (rows + 1) * (columns + 1); }
    static double coordinate(int index) { return scene::gridCoordinate(index); }

    // Two counter-clockwise (seen from +y) triangles per cell, cells row by row.
    static std::vector<GLuint> indices(int columns, int rows);
};
