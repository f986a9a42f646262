/*
 * Turns a health value and a window size into at most two plain rectangles, the frame first so
 * that the bar is drawn over it.
 */
#include "hud/HealthBar.h"

#include <algorithm>

namespace {

// Corners in shares of the window from its lower left corner.
constexpr glm::vec2 frameLow(0.005f, 0.005f);
constexpr glm::vec2 frameHigh(0.15f, 0.03f);
constexpr glm::vec2 barLow(0.0075f, 0.01f);
constexpr glm::vec2 barHigh(0.1475f, 0.026f);
const glm::vec4 frameColour(0.0f, 0.0f, 0.0f, 1.0f);
const glm::vec4 barColour(0.0f, 1.0f, 0.0f, 1.0f);

}  // namespace

std::vector<OverlayVertex> HealthBar::shape(float health, glm::ivec2 window) {
    std::vector<OverlayVertex> vertices;
    if (window.x <= 0 || window.y <= 0) return vertices;
    const glm::vec2 size(window);
    appendRectangle(vertices, frameLow * size, frameHigh * size, frameColour);
    const float share = std::clamp(health, 0.0f, 1.0f);
    if (share <= 0.0f) return vertices;
    // Only the right edge moves with health: at 0.5 it stands at 0.0075 + 0.14 * 0.5 = 0.0775 of
    // the window's width.
    const glm::vec2 high(barLow.x + (barHigh.x - barLow.x) * share, barHigh.y);
    appendRectangle(vertices, barLow * size, high * size, barColour);
    return vertices;
}
