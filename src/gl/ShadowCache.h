#pragma once

#include "gl/ShadowTarget.h"

#include <glm/glm.hpp>

#include <optional>
#include <vector>

// The shadow of what never moves, kept in a depth target of its own: it is
// drawn again only when what it holds changes, and each frame's shadow map
// starts from a copy of it, with the same depth values a fresh render gives.
// Only the part of the map drawn over since the last copy is copied again.
class ShadowCache {
public:
    explicit ShadowCache(int size);

    // Whether the cache must be drawn again to hold `drawn` (any list that
    // names what is drawn into it) as it stands on the ground numbered
    // `ground`; from now on it stands for the two.
    bool replace(unsigned ground, const std::vector<int>& drawn);
    // Forgets what the cache holds, for changes neither of them names.
    void invalidate();

    // Binds the cache's framebuffer and clears it to the far depth.
    void beginDrawing() const;
    // Gives `destination` (the cache's size, and the only target ever copied
    // to) the cache's depth wherever it may differ from it.
    void copyTo(const ShadowTarget& destination);
    // Until the next copy the destination differs from the cache at most
    // inside `rect` (x, y, width, height in texels): the caller keeps its
    // drawing there.
    void drawnOver(const glm::ivec4& rect);
    // The destination was written outside the caller's record (cleared, say).
    void forgetCopy();

    // The texels a box may cover under `mvp`, one more each way; the whole
    // map when part of the box lies behind the light.
    glm::ivec4 footprint(const glm::mat4& mvp, glm::vec3 low, glm::vec3 high) const;

    // Whether the driver accepted the cache's framebuffer.
    bool complete() const { return target.complete(); }

private:
    ShadowTarget target;
    // The same list on another ground is another picture: the heights
    // under it differ.
    struct Content {
        unsigned ground;
        std::vector<int> drawn;
        bool operator==(const Content&) const = default;
    };

    int size;
    std::optional<Content> held;
    // Where the destination may differ from the cache; none: anywhere.
    std::optional<glm::ivec4> changed;
};
