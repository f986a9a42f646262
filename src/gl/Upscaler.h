#pragma once

#include <GL/glew.h>
#include <glm/glm.hpp>

class ShaderProgram;

// Stretches an image over the whole current viewport with bilinear
// filtering, with the "upscale" program: one rectangle, no depth test,
// filled whatever the polygon mode. A plain blit did the same at twice the
// cost on llvmpipe.
class Upscaler {
public:
    explicit Upscaler(const ShaderProgram& program);
    ~Upscaler();
    Upscaler(const Upscaler&) = delete;
    Upscaler& operator=(const Upscaler&) = delete;

    void draw(GLuint texture) const;

private:
    const ShaderProgram& program;
    GLint imageLocation;
    GLuint vertexArray = 0;
};
