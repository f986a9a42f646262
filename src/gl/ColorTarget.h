#pragma once

#include <GL/glew.h>

// Owning handle of an off-screen image to draw into: a framebuffer with a
// colour texture of the given size and format and a depth renderbuffer of its own. Without
// the depth, the water's images would show whatever was drawn last instead of
// what is nearest. Its texture is read filtered and clamped to its edges.
// Creating it leaves the caller's framebuffer bound.
class ColorTarget {
public:
    // `pixelFormat` is the order the texture is asked for in: with GL_RGBA,
    // GL_BGRA gives llvmpipe its native B8G8R8A8 layout.
    ColorTarget(int width, int height, GLenum internalFormat = GL_RGB, GLenum pixelFormat = GL_RGB);
    ~ColorTarget();
    ColorTarget(const ColorTarget&) = delete;
    ColorTarget& operator=(const ColorTarget&) = delete;

    // The GL objects, to bind or sample; only the target deletes them.
    GLuint framebuffer() const { return framebufferName; }
    GLuint texture() const { return textureName; }
    GLuint depthBuffer() const { return depthBufferName; }

private:
    GLuint framebufferName = 0;
    GLuint textureName = 0;
    GLuint depthBufferName = 0;
};
