#pragma once

#include <GL/glew.h>

#include <cstddef>
#include <vector>

// Ranges of a mesh's 32-bit indices for one multi-draw: counts and byte offsets.
struct IndexRanges {
    std::vector<GLsizei> counts;
    std::vector<const void*> offsets;

    void clear() {
        counts.clear();
        offsets.clear();
    }
    void add(GLsizei firstIndex, GLsizei indexCount) {
        counts.push_back(indexCount);
        offsets.push_back(reinterpret_cast<const void*>(static_cast<std::size_t>(firstIndex) * sizeof(GLuint)));
    }
};
