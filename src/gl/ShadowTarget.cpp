/*
 * Creates and frees a depth texture with the framebuffer that draws into it; the constructor
 * leaves the texture bound on the active unit.
 */
#include "gl/ShadowTarget.h"

#include "gl/SavedFramebuffer.h"

ShadowTarget::ShadowTarget(int size) {
    glGenTextures(1, &depthTextureName);
    glBindTexture(GL_TEXTURE_2D, depthTextureName);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_DEPTH_COMPONENT24, size, size, 0, GL_DEPTH_COMPONENT, GL_FLOAT, nullptr);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    // Sampling gives the result of a depth comparison, so the linear filter can blend such results
    // rather than depths.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_FUNC, GL_LESS);
    const SavedFramebuffer caller;
    glGenFramebuffers(1, &framebufferName);
    glBindFramebuffer(GL_FRAMEBUFFER, framebufferName);
    glFramebufferTexture(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, depthTextureName, 0);
    // With no colour attached, older GL versions call the framebuffer incomplete unless its draw
    // buffer is none.
    glDrawBuffer(GL_NONE);
    accepted = glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
    if (!accepted) return;
    glClearDepth(1.0);
    glClear(GL_DEPTH_BUFFER_BIT);
}

ShadowTarget::~ShadowTarget() {
    glDeleteFramebuffers(1, &framebufferName);
    glDeleteTextures(1, &depthTextureName);
}
