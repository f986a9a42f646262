#pragma once

#include <glm/glm.hpp>

#include <array>
#include <vector>

// A corner of a flat shape the HUD draws over the finished picture, in window
// pixels from the bottom-left corner. Textured corners take their coverage
// from the font atlas at `uv`; the others are filled with their colour.
struct OverlayVertex {
    glm::vec2 position;
    glm::vec2 uv;
    glm::vec4 colour;
    float textured;
};

using OverlayQuad = std::array<glm::vec2, 4>;  // corners in turn around the shape

// Two triangles over the quad's corners, the atlas read at `uv`'s corners.
inline void appendQuad(std::vector<OverlayVertex>& vertices, const OverlayQuad& corners, const OverlayQuad& uv,
                       glm::vec4 colour, float textured) {
    for (int i : {0, 1, 2, 0, 2, 3}) vertices.push_back({corners[i], uv[i], colour, textured});
}

// An untextured rectangle from `low` (bottom-left) to `high` (top-right).
inline void appendRectangle(std::vector<OverlayVertex>& vertices, glm::vec2 low, glm::vec2 high, glm::vec4 colour) {
    const OverlayQuad corners = {low, glm::vec2(high.x, low.y), high, glm::vec2(low.x, high.y)};
    appendQuad(vertices, corners, {}, colour, 0.0f);
}
