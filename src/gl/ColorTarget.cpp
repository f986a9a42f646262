/*
 * Builds a framebuffer from a colour texture and a depth renderbuffer of the same size, and
 * deletes all three together. The constructor needs a current GL context, and so does the
 * destructor.
 */
#include "gl/ColorTarget.h"

#include "gl/SavedFramebuffer.h"

ColorTarget::ColorTarget(int width, int height, GLenum internalFormat, GLenum pixelFormat) {
    // Must come before the bind below; its destructor puts the caller's framebuffers back when the
    // constructor ends.
    const SavedFramebuffer caller;
    glGenFramebuffers(1, &framebufferName);
    glBindFramebuffer(GL_FRAMEBUFFER, framebufferName);
    glDrawBuffer(GL_COLOR_ATTACHMENT0);
    glGenTextures(1, &textureName);
    glBindTexture(GL_TEXTURE_2D, textureName);
    // The null pointer reserves storage without filling it, so the contents are undefined until
    // something is drawn or cleared.
    glTexImage2D(GL_TEXTURE_2D, 0, static_cast<GLint>(internalFormat), width, height, 0, pixelFormat, GL_UNSIGNED_BYTE,
                 nullptr);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    // The default minifying filter wants mipmaps; with only level 0 here, the texture would be
    // incomplete and could not be sampled.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glFramebufferTexture(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, textureName, 0);
    glGenRenderbuffers(1, &depthBufferName);
    glBindRenderbuffer(GL_RENDERBUFFER, depthBufferName);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH_COMPONENT24, width, height);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, depthBufferName);
    glBindRenderbuffer(GL_RENDERBUFFER, 0);
}

ColorTarget::~ColorTarget() {
    glDeleteFramebuffers(1, &framebufferName);
    glDeleteTextures(1, &textureName);
    glDeleteRenderbuffers(1, &depthBufferName);
}
