/*
 * Pairs a depth image with the list it stands for. `replace` only records the list: after a true
 * answer the caller must draw, starting with `beginDrawing`, before the next `copyTo`.
 */
#include "render/ShadowCache.h"

ShadowCache::ShadowCache(int size) : target(size), size(size) {}

bool ShadowCache::replace(const std::vector<int>& content) {
    // With nothing held, even an empty list counts as different, so the first call returns true.
    if (held == content) return false;
    held = content;
    return true;
}

void ShadowCache::invalidate() { held.reset(); }

void ShadowCache::beginDrawing() const {
    glBindFramebuffer(GL_FRAMEBUFFER, target.framebuffer);
    glClearDepth(1.0);
    glClear(GL_DEPTH_BUFFER_BIT);
}

void ShadowCache::copyTo(const ShadowTarget& destination) const {
    glCopyImageSubData(target.depthTexture, GL_TEXTURE_2D, 0, 0, 0, 0, destination.depthTexture,
                       GL_TEXTURE_2D, 0, 0, 0, 0, size, size, 1);
}
