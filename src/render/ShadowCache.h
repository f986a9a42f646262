#pragma once

#include "render/ShadowTarget.h"

#include <optional>
#include <vector>

// The shadow of what never moves, kept in a depth target of its own: it is
// drawn again only when what it holds changes, and each frame's shadow map
// starts from a copy of it, with the same depth values a fresh render gives.
class ShadowCache {
public:
    explicit ShadowCache(int size);

    // Whether the cache must be drawn again to hold `content` (any list that
    // names what is drawn into it); from now on it stands for `content`.
    bool replace(const std::vector<int>& content);
    // Forgets what the cache holds, for changes `content` does not name.
    void invalidate();

    // Binds the cache's framebuffer and clears it to the far depth.
    void beginDrawing() const;
    // Overwrites the depth of `destination`, which must have the cache's size.
    void copyTo(const ShadowTarget& destination) const;

    ShadowTarget target;

private:
    int size;
    std::optional<std::vector<int>> held;
};
