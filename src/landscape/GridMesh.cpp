/*
 * Builds the triangle indices of a grid whose rows of vertices lie columns + 1 apart.
 */
#include "landscape/GridMesh.h"

std::vector<GLuint> GridMesh::indices(int columns, int rows) {
    std::vector<GLuint> result;
    result.reserve(static_cast<size_t>(6) * rows * columns);
    const GLuint stride = static_cast<GLuint>(columns + 1);
    for (int i = 0; i < rows; ++i) {
        for (int j = 0; j < columns; ++j) {
            const GLuint v = static_cast<GLuint>(i) * stride + static_cast<GLuint>(j);
            // With 2 columns the stride is 3, and cell 0 gives 0, 1, 4 and 0, 4, 3.
            result.insert(result.end(), {v, v + 1, v + stride + 1, v, v + stride + 1, v + stride});
        }
    }
    return result;
}
