#include "hud/Crosshair.h"

#include <algorithm>
#include <cmath>

namespace {

// In window heights, with a floor in whole pixels so a small window keeps a
// mark that reads.
constexpr float thickness = 0.003f;
constexpr float outline = 0.0015f;
const glm::vec4 markColour(1.0f);
const glm::vec4 outlineColour(0.0f, 0.0f, 0.0f, 0.8f);

// A bar reaching `halfSize` each way from `centre`.
void appendBar(std::vector<OverlayVertex>& vertices, glm::vec2 centre, glm::vec2 halfSize, glm::vec4 colour) {
    appendRectangle(vertices, centre - halfSize, centre + halfSize, colour);
}

}  // namespace

std::vector<OverlayVertex> Crosshair::shape(glm::ivec2 window) {
    std::vector<OverlayVertex> vertices;
    if (window.x <= 0 || window.y <= 0) return vertices;
    const float height = static_cast<float>(window.y);
    // Whole pixels, so the arms stay sharp at the window's centre.
    const float halfLength = std::max(4.0f, std::round(span * height / 2.0f));
    const float halfWidth = std::max(1.0f, std::round(thickness * height / 2.0f));
    const float edge = std::max(1.0f, std::round(outline * height));
    const glm::vec2 centre = glm::floor(glm::vec2(window) / 2.0f);
    const glm::vec2 across(halfLength, halfWidth);
    const glm::vec2 upright(halfWidth, halfLength);
    appendBar(vertices, centre, across + edge, outlineColour);
    appendBar(vertices, centre, upright + edge, outlineColour);
    appendBar(vertices, centre, across, markColour);
    appendBar(vertices, centre, upright, markColour);
    return vertices;
}
