#pragma once

#include "hud/OverlayVertex.h"

#include <GL/glew.h>
#include <glm/glm.hpp>

#include <vector>

class ShaderProgram;

// Draws lists of overlay triangles (text, its panels, marks) with the
// "overlay" program in one call each, the vertices sent anew every time. An
// empty list draws nothing and touches no GL state.
class OverlayBatch {
public:
    explicit OverlayBatch(const ShaderProgram& program);
    ~OverlayBatch();
    OverlayBatch(const OverlayBatch&) = delete;
    OverlayBatch& operator=(const OverlayBatch&) = delete;

    // `window`: the viewport's size in pixels, which the positions are in.
    // `atlas`: the texture textured corners read, bound to unit 0 (0 if none).
    // Leaves the program, the vertex array 0 and `atlas` on unit 0 bound; every
    // other state as it was (see OverlayState).
    void draw(const std::vector<OverlayVertex>& vertices, glm::ivec2 window, GLuint atlas) const;

private:
    const ShaderProgram& program;
    GLint windowLocation;
    GLint atlasLocation;
    GLuint vertexArray = 0;
    GLuint vertexBuffer = 0;
};
