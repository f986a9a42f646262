#pragma once

#include "objects/IndexRanges.h"

#include <glm/glm.hpp>

#include <array>
#include <vector>

// A part of the screen as fractions of its width and height, (0, 0) at the
// lower left, as the water shader addresses its images.
struct ScreenArea {
    bool empty = true;
    glm::vec2 min{0.0f};
    glm::vec2 max{0.0f};
};

// A coarse grid over the screen, row by row from the bottom: the cells the
// water, or the ripples' reach around it, may touch.
struct ScreenMask {
    int columns = 0;
    int rows = 0;
    std::vector<bool> cells;

    bool marked(int column, int row) const { return cells[static_cast<size_t>(row * columns + column)]; }
};

// Where the water surface can show at all: over the grid cells whose ground
// dips below the surface. Elsewhere the ground lies above the surface and
// hides it from any eye above the ground.
class LakeMap {
public:
    // `vertices` and the drawn cells as the terrain lays them out.
    LakeMap(const std::vector<glm::vec3>& vertices, int columns, int rows, float level);

    // The part of the screen the lakes may cover under `viewProjection`;
    // empty when none is in view.
    ScreenArea screenArea(const glm::mat4& viewProjection) const;

    // The part of the reflection image the water may read under
    // `viewProjection` from an eye at `eyeHeight`: where the mirrored eye rays
    // land, widened by `reach` (fractions of the image) and folded back at
    // the sides as the water's lookup is. Empty when no lake is in view or
    // the lakes in view mirror only the sky.
    ScreenArea mirrorArea(const glm::mat4& viewProjection, float eyeHeight, glm::vec2 reach) const;

    // The cells of a `columns` by `rows` grid that lie within `reach` (in
    // fractions of the screen) of a lake under `viewProjection`.
    ScreenMask screenMask(const glm::mat4& viewProjection, glm::vec2 reach, int columns, int rows) const;

    // The index ranges of the water grid (laid out as the terrain's, six
    // indices a cell) over the patches that `viewProjection` may show. With
    // the map holding, the rest of the surface lies under the ground.
    void rangesInView(const glm::mat4& viewProjection, IndexRanges& ranges) const;

    // The map tells where the water shows only to an eye over the landscape,
    // above the surface and clear of the ground below it: from anywhere
    // else the surface can be seen past the ground's edges or from beneath.
    bool holdsFrom(const glm::vec3& eye, double groundBelowEye) const;

private:
    // A rectangle of the surface, at the water level: `cellCount` cells of
    // one grid row from `firstCell`, counted row by row as the grid's indices.
    struct Patch {
        glm::vec2 minXz;
        glm::vec2 maxXz;
        int firstCell;
        int cellCount;
    };

    float level;
    glm::vec2 landscapeEnd;  // the drawn grid runs from (0, 0) to here in x and z
    std::vector<Patch> patches;

    // The patch's corners in clip space.
    std::array<glm::vec4, 4> clipCorners(const Patch& patch, const glm::mat4& viewProjection) const;
    // The part of the screen one patch may cover; empty when out of view.
    ScreenArea patchArea(const Patch& patch, const glm::mat4& viewProjection) const;
};
