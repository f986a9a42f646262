#pragma once

#include <GL/glew.h>

// Owning handle of an off-screen image to draw into: a framebuffer with an
// RGB texture of the given size and a depth renderbuffer of its own. Without
// the depth, the water's images would show whatever was drawn last instead of
// what is nearest. Creating it leaves its framebuffer bound.
class ColorTarget {
public:
    ColorTarget(int width, int height, GLenum internalFormat = GL_RGB);
    ~ColorTarget();
    ColorTarget(const ColorTarget&) = delete;
    ColorTarget& operator=(const ColorTarget&) = delete;

    GLuint framebuffer = 0;
    GLuint texture = 0;
    GLuint depthBuffer = 0;
};
