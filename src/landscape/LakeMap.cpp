#include "landscape/LakeMap.h"

#include "landscape/GridMesh.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace {

// Ground this close above the surface still counts as under water: there the
// depth test may let the water through.
constexpr float shoreMargin = 0.05f;
// Patches are at most this many cells long, so a long lake shore does not
// stretch one rectangle over dry land.
constexpr int cellsPerPatch = 16;
// The drawn ground lies straight between the grid's points, which can rise a
// little above the height function it samples.
constexpr double groundClearance = 0.1;

bool cellBelow(const std::vector<glm::vec3>& vertices, int stride, int i, int j, float level) {
    const int corners[4] = {i * stride + j, i * stride + j + 1, (i + 1) * stride + j, (i + 1) * stride + j + 1};
    for (int corner : corners)
        if (vertices[static_cast<size_t>(corner)].y < level + shoreMargin) return true;
    return false;
}

// Keeps the part of a convex polygon where dot(plane, point) >= 0.
std::vector<glm::vec4> keptSide(const std::vector<glm::vec4>& polygon, const glm::vec4& plane) {
    std::vector<glm::vec4> kept;
    for (size_t k = 0; k < polygon.size(); ++k) {
        const glm::vec4& a = polygon[k];
        const glm::vec4& b = polygon[(k + 1) % polygon.size()];
        const float da = glm::dot(plane, a);
        const float db = glm::dot(plane, b);
        if (da >= 0.0f) kept.push_back(a);
        if ((da >= 0.0f) != (db >= 0.0f)) kept.push_back(a + (b - a) * (da / (da - db)));
    }
    return kept;
}

// Keeps the part of a convex polygon in front of the near plane (z >= -w in
// clip space), where every point has a positive w.
std::vector<glm::vec4> inFrontOfNearPlane(const std::array<glm::vec4, 4>& polygon) {
    return keptSide({polygon.begin(), polygon.end()}, glm::vec4(0.0f, 0.0f, 1.0f, 1.0f));
}

bool outsideOnePlane(const std::array<glm::vec4, 4>& polygon) {
    for (int axis = 0; axis < 3; ++axis) {
        bool allBelow = true;
        bool allAbove = true;
        for (const glm::vec4& p : polygon) {
            allBelow = allBelow && p[axis] < -p.w;
            allAbove = allAbove && p[axis] > p.w;
        }
        if (allBelow || allAbove) return true;
    }
    return false;
}

// The water folds a lookup just past a side edge of its reflection back into
// the image, and clamps what still lies outside.
float foldedIntoImage(float x) { return std::clamp(1.0f - std::abs(1.0f - std::abs(x)), 0.0f, 1.0f); }

// What the fold makes of the span from `low` to `high`: it bends only at
// these points, so its extremes lie there or at the ends.
glm::vec2 foldedSpan(float low, float high) {
    glm::vec2 span(std::min(foldedIntoImage(low), foldedIntoImage(high)),
                   std::max(foldedIntoImage(low), foldedIntoImage(high)));
    for (float bend : {-2.0f, -1.0f, 0.0f, 1.0f, 2.0f}) {
        if (bend <= low || bend >= high) continue;
        span = glm::vec2(std::min(span.x, foldedIntoImage(bend)), std::max(span.y, foldedIntoImage(bend)));
    }
    return span;
}

// A mirrored ray this close to square with the gaze lands far out at a side
// or the top, not worth bounding.
constexpr float smallestMirroredW = 1e-4f;

// The planes, in the space `viewProjection` takes its points from, of the
// volume it keeps: dot(plane, point) >= 0 inside.
std::array<glm::vec4, 6> viewVolume(const glm::mat4& viewProjection) {
    const glm::mat4 rows = glm::transpose(viewProjection);
    return {rows[3] + rows[0], rows[3] - rows[0], rows[3] + rows[1],
            rows[3] - rows[1], rows[3] + rows[2], rows[3] - rows[2]};
}

}  // namespace

LakeMap::LakeMap(const std::vector<glm::vec3>& vertices, int columns, int rows, float level) : level(level) {
    const int stride = columns + 1;
    const glm::vec3& farCorner = vertices[static_cast<size_t>(rows * stride + columns)];
    landscapeEnd = glm::vec2(farCorner.x, farCorner.z);
    for (int i = 0; i < rows; ++i) {
        for (int first = 0; first < columns; first += cellsPerPatch) {
            int low = -1;
            int high = -1;
            for (int j = first; j < std::min(first + cellsPerPatch, columns); ++j) {
                if (!cellBelow(vertices, stride, i, j, level)) continue;
                if (low < 0) low = j;
                high = j;
            }
            if (low < 0) continue;
            const glm::vec3& lowCorner = vertices[static_cast<size_t>(i * stride + low)];
            const glm::vec3& highCorner = vertices[static_cast<size_t>((i + 1) * stride + high + 1)];
            patches.push_back(
                {{lowCorner.x, lowCorner.z}, {highCorner.x, highCorner.z}, i * columns + low, high - low + 1});
        }
    }
}

bool LakeMap::holdsFrom(const glm::vec3& eye, double groundBelowEye) const {
    return eye.x > 0.0f && eye.z > 0.0f && eye.x < landscapeEnd.x && eye.z < landscapeEnd.y && eye.y > level &&
           static_cast<double>(eye.y) > groundBelowEye + groundClearance;
}

std::array<glm::vec4, 4> LakeMap::clipCorners(const Patch& patch, const glm::mat4& viewProjection) const {
    return {viewProjection * glm::vec4(patch.minXz.x, level, patch.minXz.y, 1.0f),
            viewProjection * glm::vec4(patch.maxXz.x, level, patch.minXz.y, 1.0f),
            viewProjection * glm::vec4(patch.maxXz.x, level, patch.maxXz.y, 1.0f),
            viewProjection * glm::vec4(patch.minXz.x, level, patch.maxXz.y, 1.0f)};
}

void LakeMap::rangesInView(const glm::mat4& viewProjection, IndexRanges& ranges) const {
    constexpr int indicesPerCell = 6;
    ranges.clear();
    for (const Patch& patch : patches)
        if (!outsideOnePlane(clipCorners(patch, viewProjection)))
            ranges.add(indicesPerCell * patch.firstCell, indicesPerCell * patch.cellCount);
}

ScreenArea LakeMap::patchArea(const Patch& patch, const glm::mat4& viewProjection) const {
    ScreenArea area;
    const std::array<glm::vec4, 4> corners = clipCorners(patch, viewProjection);
    if (outsideOnePlane(corners)) return area;
    glm::vec2 low(1.0f);
    glm::vec2 high(-1.0f);
    for (const glm::vec4& corner : inFrontOfNearPlane(corners)) {
        const glm::vec2 onScreen = glm::clamp(glm::vec2(corner) / corner.w, -1.0f, 1.0f);
        low = glm::min(low, onScreen);
        high = glm::max(high, onScreen);
        area.empty = false;
    }
    area.min = low * 0.5f + 0.5f;
    area.max = high * 0.5f + 0.5f;
    return area;
}

ScreenArea LakeMap::screenArea(const glm::mat4& viewProjection) const {
    ScreenArea area;
    for (const Patch& patch : patches) {
        const ScreenArea part = patchArea(patch, viewProjection);
        if (part.empty) continue;
        area.min = area.empty ? part.min : glm::min(area.min, part.min);
        area.max = area.empty ? part.max : glm::max(area.max, part.max);
        area.empty = false;
    }
    return area;
}

// A ray from the eye mirrored at the surface points where the eye points at
// the mirror image of the water spot across the eye's own height, and the
// water projects that direction through the eye's own view. So the lookups
// of the water in view land where its mirror image does: each patch is cut
// to the view, mirrored, and cut again to what lands in front of the eye and
// below the top of the image (above it the water shows only the sky).
ScreenArea LakeMap::mirrorArea(const glm::mat4& viewProjection, float eyeHeight, glm::vec2 reach) const {
    glm::mat4 acrossEyeHeight(1.0f);
    acrossEyeHeight[1][1] = -1.0f;
    acrossEyeHeight[3][1] = 2.0f * eyeHeight;
    const glm::mat4 mirrored = viewProjection * acrossEyeHeight;
    const glm::mat4 rows = glm::transpose(mirrored);
    const glm::vec4 inFront = rows[3] - glm::vec4(0.0f, 0.0f, 0.0f, smallestMirroredW);
    const glm::vec4 belowTop = (1.0f + 2.0f * reach.y) * rows[3] - rows[1];
    const std::array<glm::vec4, 6> inView = viewVolume(viewProjection);
    ScreenArea area;
    glm::vec2 low(0.0f);
    glm::vec2 high(0.0f);
    for (const Patch& patch : patches) {
        std::vector<glm::vec4> seen = {{patch.minXz.x, level, patch.minXz.y, 1.0f},
                                       {patch.maxXz.x, level, patch.minXz.y, 1.0f},
                                       {patch.maxXz.x, level, patch.maxXz.y, 1.0f},
                                       {patch.minXz.x, level, patch.maxXz.y, 1.0f}};
        for (const glm::vec4& plane : inView) seen = keptSide(seen, plane);
        seen = keptSide(keptSide(seen, inFront), belowTop);
        for (const glm::vec4& spot : seen) {
            const glm::vec4 clip = mirrored * spot;
            const glm::vec2 at = glm::vec2(clip) / clip.w * 0.5f + 0.5f;
            low = area.empty ? at : glm::min(low, at);
            high = area.empty ? at : glm::max(high, at);
            area.empty = false;
        }
    }
    if (area.empty) return area;
    const glm::vec2 across = foldedSpan(low.x - reach.x, high.x + reach.x);
    area.min = glm::vec2(across.x, std::clamp(low.y - reach.y, 0.0f, 1.0f));
    area.max = glm::vec2(across.y, std::clamp(high.y + reach.y, 0.0f, 1.0f));
    return area;
}

ScreenMask LakeMap::screenMask(const glm::mat4& viewProjection, glm::vec2 reach, int columns, int rows) const {
    ScreenMask mask{columns, rows, std::vector<bool>(static_cast<size_t>(columns * rows), false)};
    const glm::vec2 cells(static_cast<float>(columns), static_cast<float>(rows));
    for (const Patch& patch : patches) {
        const ScreenArea part = patchArea(patch, viewProjection);
        if (part.empty) continue;
        const glm::ivec2 first = glm::max(glm::ivec2(glm::floor((part.min - reach) * cells)), 0);
        const glm::ivec2 last =
            glm::min(glm::ivec2(glm::floor((part.max + reach) * cells)), glm::ivec2(columns, rows) - 1);
        for (int row = first.y; row <= last.y; ++row)
            for (int column = first.x; column <= last.x; ++column)
                mask.cells[static_cast<size_t>(row * columns + column)] = true;
    }
    return mask;
}
