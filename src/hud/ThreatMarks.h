#pragma once

#include "hud/OverlayBatch.h"
#include "rules/Camera.h"

#include <glm/glm.hpp>

#include <vector>

class ShaderProgram;

// A mark at the window's edge for each animal close by that the view does
// not show, pointing the way to turn to see it: an animal behind marks the
// bottom edge. Drawn with the "overlay" program at the window's resolution.
class ThreatMarks {
public:
    // Farther than this an animal out of view is no threat yet.
    static constexpr float reach = 3.0f;

    explicit ThreatMarks(const ShaderProgram& overlayProgram) : batch(overlayProgram) {}

    // Where each close animal out of view is marked: its mark's tip on the
    // window's edge (in window pixels) and the unit step pointing at it.
    struct Mark {
        glm::vec2 tip;
        glm::vec2 pointing;
    };
    static std::vector<Mark> marks(const std::vector<glm::vec3>& animals, const Camera& camera, glm::ivec2 window);

    // Each mark as a dark-edged triangle `size` times its usual size.
    static std::vector<OverlayVertex> shape(const std::vector<Mark>& marks, glm::ivec2 window, float size);

    void draw(const std::vector<Mark>& marks, glm::ivec2 window, float size) const {
        batch.draw(shape(marks, window, size), window, 0);
    }

private:
    OverlayBatch batch;
};
