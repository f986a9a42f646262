#pragma once

#include <GL/glew.h>
#include <glm/glm.hpp>

class ShaderProgram;

// Stretches the lower-left part of an image over the whole current viewport
// with bilinear filtering, with the "upscale" program: one triangle, no depth
// test, filled whatever the polygon mode. A plain blit did the same at twice
// the cost on llvmpipe.
class Upscaler {
public:
    explicit Upscaler(const ShaderProgram& program);
    ~Upscaler();
    Upscaler(const Upscaler&) = delete;
    Upscaler& operator=(const Upscaler&) = delete;

    // `region`: the share of the image's width and height to stretch.
    void draw(GLuint texture, glm::vec2 region) const;

private:
    GLuint program;
    GLint imageLocation;
    GLint regionLocation;
    GLuint vertexArray = 0;
};
