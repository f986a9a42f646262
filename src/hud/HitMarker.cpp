/*
 * Builds the hit mark afresh for each draw: the timing gives its strength and kind for the moment,
 * shape() turns these into quads in window pixels, and draw() hands them to the batch. At zero
 * strength the list is empty, and the batch returns before it touches GL.
 */
#include "hud/HitMarker.h"

#include <cmath>

namespace {

// In window heights: where the strokes start and end, away from the centre
// (the crosshair stays clear), and how thick they are.
constexpr float innerRadius = 0.016f;
constexpr float hitOuterRadius = 0.03f;
constexpr float killOuterRadius = 0.042f;
constexpr float thickness = 0.004f;
constexpr float edgeWidth = 0.002f;
const glm::vec3 hitColour(1.0f);
const glm::vec3 killColour(1.0f, 0.15f, 0.1f);
constexpr float edgeAlpha = 0.7f;

// A stroke from `from` to `to` of `width`, as a quad.
OverlayQuad stroke(glm::vec2 from, glm::vec2 to, float width) {
    const glm::vec2 along = glm::normalize(to - from);
    // Half the width to each side, along the stroke's perpendicular.
    const glm::vec2 side = glm::vec2(-along.y, along.x) * (width / 2.0f);
    return {from - side, to - side, to + side, from + side};
}

}  // namespace

std::vector<OverlayVertex> HitMarker::shape(double now, glm::ivec2 window, float share) const {
    std::vector<OverlayVertex> vertices;
    const float strength = timing.strength(now) * share;
    if (strength <= 0.0f) return vertices;
    const float height = static_cast<float>(window.y);
    const glm::vec2 centre = glm::vec2(window) / 2.0f;
    const float outer = (timing.kill() ? killOuterRadius : hitOuterRadius) * height;
    const float inner = innerRadius * height;
    // At 360 lines the share gives 1.44 pixels, so the floor of 2 holds; above 500 lines the share
    // decides.
    const float width = std::max(2.0f, thickness * height);
    const float edge = std::max(1.0f, edgeWidth * height);
    const glm::vec4 colour(timing.kill() ? killColour : hitColour, strength);
    for (glm::vec2 direction : {glm::vec2(1, 1), glm::vec2(-1, 1), glm::vec2(-1, -1), glm::vec2(1, -1)}) {
        const glm::vec2 unit = glm::normalize(direction);
        const glm::vec2 from = centre + unit * inner;
        const glm::vec2 to = centre + unit * outer;
        // The dark stroke goes in first, longer by `edge` at both ends and wider by it on both
        // sides, so it shows as a rim.
        appendQuad(vertices, stroke(from - unit * edge, to + unit * edge, width + 2.0f * edge), {},
                   glm::vec4(0.0f, 0.0f, 0.0f, edgeAlpha * strength), 0.0f);
        appendQuad(vertices, stroke(from, to, width), {}, colour, 0.0f);
    }
    return vertices;
}

void HitMarker::draw(double now, glm::ivec2 window, float share) const {
    batch.draw(shape(now, window, share), window, 0);
}
