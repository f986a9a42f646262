#pragma once

#include "hud/HitMarkTiming.h"
#include "hud/OverlayBatch.h"

#include <glm/glm.hpp>

class ShaderProgram;

// Four short diagonal strokes around the crosshair just after a spear hits,
// white for a hit, larger and red for a kill, each on a dark edge so it shows
// against the sky as well as the ground. Drawn with the "overlay" program at
// the window's resolution; idle, it draws nothing and touches no GL state.
class HitMarker {
public:
    explicit HitMarker(const ShaderProgram& overlayProgram) : batch(overlayProgram) {}

    void hit(double now, bool kill) { timing.hit(now, kill); }
    void clear() { timing.clear(); }
    // `window`: the viewport's size in pixels; `share` of the flash's full
    // strength. State left as OverlayBatch::draw says.
    void draw(double now, glm::ivec2 window, float share = 1.0f) const;

    // The mark's triangles at `now`, empty when idle.
    std::vector<OverlayVertex> shape(double now, glm::ivec2 window, float share = 1.0f) const;

private:
    HitMarkTiming timing;
    OverlayBatch batch;
};
