#pragma once

#include "hud/OverlayBatch.h"

#include <glm/glm.hpp>

#include <vector>

class ShaderProgram;

// The health bar in the lower left corner: a green bar in a black frame that
// shortens from its right end as health goes, the frame staying whole to show
// how much is gone. Placed in shares of the window, so it keeps its corner at
// any size, and drawn with the "overlay" program like the rest of the HUD.
class HealthBar {
public:
    explicit HealthBar(const ShaderProgram& overlayProgram) : batch(overlayProgram) {}

    // The frame's and the bar's rectangles in window pixels for `health`
    // (1 fresh, 0 dead; clamped); at no health the frame alone.
    static std::vector<OverlayVertex> shape(float health, glm::ivec2 window);

    // State left as OverlayBatch::draw says.
    void draw(float health, glm::ivec2 window) const { batch.draw(shape(health, window), window, 0); }

private:
    OverlayBatch batch;
};
