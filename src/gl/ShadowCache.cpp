/*
 * Decides when the cached depth must be redrawn and how little of it to copy. When replace returns
 * true, the caller draws after beginDrawing and before copyTo; drawnOver then records what the
 * destination gained. The changed rectangle ties these together: none means copy the whole map,
 * zero size means copy nothing.
 */
#include "gl/ShadowCache.h"

#include <limits>
#include <utility>

ShadowCache::ShadowCache(int size) : target(size), size(size) {}

bool ShadowCache::replace(unsigned ground, const std::vector<int>& drawn) {
    Content content{ground, drawn};
    if (held == content) return false;
    held = std::move(content);
    // The destination may still hold a copy of the old content, so the next copy must cover the
    // whole map.
    changed.reset();
    return true;
}

void ShadowCache::invalidate() {
    held.reset();
    changed.reset();
}

void ShadowCache::beginDrawing() const {
    glBindFramebuffer(GL_FRAMEBUFFER, target.framebuffer());
    glClearDepth(1.0);
    glClear(GL_DEPTH_BUFFER_BIT);
}

void ShadowCache::copyTo(const ShadowTarget& destination) {
    const glm::ivec4 rect = changed.value_or(glm::ivec4(0, 0, size, size));
    if (rect.z > 0 && rect.w > 0)
        glCopyImageSubData(target.depthTexture(), GL_TEXTURE_2D, 0, rect.x, rect.y, 0, destination.depthTexture(),
                           GL_TEXTURE_2D, 0, rect.x, rect.y, 0, rect.z, rect.w, 1);
    changed = glm::ivec4(0);
}

void ShadowCache::drawnOver(const glm::ivec4& rect) { changed = rect; }

void ShadowCache::forgetCopy() { changed.reset(); }

glm::ivec4 ShadowCache::footprint(const glm::mat4& mvp, glm::vec3 low, glm::vec3 high) const {
    const glm::ivec4 whole(0, 0, size, size);
    glm::vec2 from(std::numeric_limits<float>::max());
    glm::vec2 to(std::numeric_limits<float>::lowest());
    for (int corner = 0; corner < 8; ++corner) {
        const glm::vec4 clip = mvp * glm::vec4((corner & 1) ? high.x : low.x, (corner & 2) ? high.y : low.y,
                                               (corner & 4) ? high.z : low.z, 1.0f);
        // The negated test also sends a NaN to the whole map; dividing by a w near or below zero
        // would give a meaningless position.
        if (!(clip.w > 1e-6f)) return whole;
        const glm::vec2 texel = (glm::vec2(clip) / clip.w * 0.5f + 0.5f) * static_cast<float>(size);
        from = glm::min(from, texel);
        to = glm::max(to, texel);
    }
    const glm::vec2 limit(static_cast<float>(size));
    // With size 1024, texels from 511.4 to 600.2 give 510 to 602, a width of 92. A box wholly
    // outside the map clamps to zero width or height, which copyTo skips.
    const glm::ivec2 first(glm::clamp(glm::floor(from) - 1.0f, glm::vec2(0.0f), limit));
    const glm::ivec2 last(glm::clamp(glm::ceil(to) + 1.0f, glm::vec2(0.0f), limit));
    return {first, last - first};
}
