/*
 * Gives a test its own framebuffer, with an RGBA8 texture for colour and a 24-bit renderbuffer for
 * depth, and reads single pixels back from it. The constructor leaves it bound with a matching
 * viewport, so drawing can start at once. The check, the clear and the reads bind it again
 * themselves and leave it bound.
 */
#pragma once

#include <GL/glew.h>
#include <glm/glm.hpp>

#include <array>

using Rgba8 = std::array<unsigned char, 4>;

// A small colour + depth framebuffer to draw into and read back, so GL tests
// never depend on the hidden window's own framebuffer. Gone, it leaves the
// window's framebuffer bound and the viewport as it found it.
class OffscreenTarget {
public:
    OffscreenTarget(int width, int height) : width(width), height(height) {
        // Saved before the viewport changes below, for the destructor to put back.
        glGetIntegerv(GL_VIEWPORT, savedViewport);
        glGenFramebuffers(1, &framebuffer);
        glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
        glGenTextures(1, &colour);
        glBindTexture(GL_TEXTURE_2D, colour);
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
        // The default minifying filter wants mipmaps, and with level 0 alone the texture would be
        // incomplete when sampled.
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
        glFramebufferTexture(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, colour, 0);
        glGenRenderbuffers(1, &depth);
        glBindRenderbuffer(GL_RENDERBUFFER, depth);
        glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH_COMPONENT24, width, height);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, depth);
        glBindTexture(GL_TEXTURE_2D, 0);
        glViewport(0, 0, width, height);
    }
    ~OffscreenTarget() {
        glBindFramebuffer(GL_FRAMEBUFFER, 0);
        glViewport(savedViewport[0], savedViewport[1], savedViewport[2], savedViewport[3]);
        glDeleteFramebuffers(1, &framebuffer);
        glDeleteTextures(1, &colour);
        glDeleteRenderbuffers(1, &depth);
    }
    // The destructor deletes the GL names, so a copy would delete them a second time.
    OffscreenTarget(const OffscreenTarget&) = delete;
    OffscreenTarget& operator=(const OffscreenTarget&) = delete;

    bool complete() const {
        glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
        return glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
    }

    void clear(const glm::vec4& background) const {
        glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
        glViewport(0, 0, width, height);
        glClearColor(background.r, background.g, background.b, background.a);
        // Depth 1 is the far end of the range, so nearer surfaces pass a less-than depth test.
        glClearDepth(1.0);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    }

    Rgba8 pixel(int x, int y) const {
        Rgba8 value{};
        glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
        glReadPixels(x, y, 1, 1, GL_RGBA, GL_UNSIGNED_BYTE, value.data());
        return value;
    }

    // With even sizes this is the pixel up and right of the exact middle: 64 by 64 reads (32, 32).
    Rgba8 centre() const { return pixel(width / 2, height / 2); }

    float depthAt(int x, int y) const {
        // Outside the 0 to 1 depth range, so a read that fails and writes nothing cannot pass for
        // a depth.
        float value = -1.0f;
        glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
        glReadPixels(x, y, 1, 1, GL_DEPTH_COMPONENT, GL_FLOAT, &value);
        return value;
    }

private:
    int width;
    int height;
    GLuint framebuffer = 0;
    GLuint colour = 0;
    GLuint depth = 0;
    GLint savedViewport[4] = {};
};
