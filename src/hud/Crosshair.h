#pragma once

#include "hud/OverlayBatch.h"

#include <glm/glm.hpp>

#include <vector>

class ShaderProgram;

// A white cross at the centre of the window, where the spear flies, on a dark
// outline so it shows on sky, bright rock and dark forest alike. It scales
// with the window's height and is drawn at the window's own resolution with
// the "overlay" program.
class Crosshair {
public:
    explicit Crosshair(const ShaderProgram& overlayProgram) : batch(overlayProgram) {}

    // The cross's quads in window pixels: the outlines first, so neither arm's
    // outline covers the other arm.
    static std::vector<OverlayVertex> shape(glm::ivec2 window);

    // State left as OverlayBatch::draw says.
    void draw(glm::ivec2 window) const { batch.draw(shape(window), window, 0); }

    // Across, in window heights: about 18 pixels at 720 lines.
    static constexpr float span = 0.025f;

private:
    OverlayBatch batch;
};
