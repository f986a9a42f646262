#pragma once

#include <GL/glew.h>

// Owning handle of the shadow map: a framebuffer with a square comparing depth
// texture (for sampler2DShadow) and no colour. Creating it leaves the caller's
// framebuffer bound and its own, when complete, cleared to the far depth: the first
// frame's water passes read the map before any shadow pass has written it, so
// it starts as "nothing casts a shadow" rather than undefined depth.
class ShadowTarget {
public:
    explicit ShadowTarget(int size);
    ~ShadowTarget();
    ShadowTarget(const ShadowTarget&) = delete;
    ShadowTarget& operator=(const ShadowTarget&) = delete;

    // Whether the driver accepted the framebuffer; nothing can be drawn
    // into it otherwise.
    bool complete() const { return accepted; }
    // The GL objects, to bind or sample; only the target deletes them.
    GLuint framebuffer() const { return framebufferName; }
    GLuint depthTexture() const { return depthTextureName; }

private:
    bool accepted = false;
    GLuint framebufferName = 0;
    GLuint depthTextureName = 0;
};
