#pragma once

#include <glm/glm.hpp>

#include <vector>

// A part of the screen as fractions of its width and height, (0, 0) at the
// lower left, as the water shader addresses its images.
struct ScreenArea {
    bool empty = true;
    glm::vec2 min{0.0f};
    glm::vec2 max{0.0f};
};

// Where the water surface can show at all: over the grid cells whose ground
// dips below the surface. Elsewhere the ground lies above the surface and
// hides it from any eye above the ground.
class LakeMap {
public:
    // A rectangle of the surface, at the water level.
    struct Patch {
        glm::vec2 minXz;
        glm::vec2 maxXz;
    };

    // `vertices` and the drawn cells as the terrain lays them out.
    LakeMap(const std::vector<glm::vec3>& vertices, int columns, int rows, float level);

    // The part of the screen the lakes may cover under `viewProjection`;
    // empty when none is in view.
    ScreenArea screenArea(const glm::mat4& viewProjection) const;

    // The map tells where the water shows only to an eye over the landscape,
    // above the surface and clear of the ground below it: from anywhere
    // else the surface can be seen past the ground's edges or from beneath.
    bool holdsFrom(const glm::vec3& eye, double groundBelowEye) const;

    float level;
    glm::vec2 landscapeEnd;  // the drawn grid runs from (0, 0) to here in x and z
    std::vector<Patch> patches;
};
