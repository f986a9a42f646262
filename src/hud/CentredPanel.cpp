/*
 * Lays out a centred panel as a flat list of coloured shapes. Two text layouts, one per letter
 * size, measure the text first; the panel is sized from that, and the lines are then placed from
 * the top down.
 */
#include "hud/CentredPanel.h"

#include "hud/TextLayout.h"

#include <algorithm>
#include <cmath>

namespace {

const glm::vec4 windowDim(0.0f, 0.0f, 0.0f, 0.45f);
const glm::vec4 panelColour(0.0f, 0.0f, 0.0f, 0.7f);

// One line centred across the window with its top at `top`.
PlacedLine centredLine(const TextLayout& layout, const std::string& text, float top, glm::ivec2 window) {
    // Rounded to whole pixels: in a window 1280 wide, text 301 wide starts at 490, not 489.5.
    const float left = std::round((static_cast<float>(window.x) - layout.panelWidth(text)) / 2.0f);
    return {text, {left, top - layout.panelHeight()}, 1.0f};
}

}  // namespace

std::vector<OverlayVertex> CentredPanel::shape(const std::string& title, const std::vector<std::string>& lines,
                                               glm::ivec2 window, bool dimWindow) {
    const TextLayout big(window.y, titleSize);
    const TextLayout small(window.y, lineSize);
    float width = big.panelWidth(title);
    for (const std::string& line : lines) width = std::max(width, small.panelWidth(line));
    const float margin = small.panelHeight() / 2.0f;
    const float textHeight = big.panelHeight() + static_cast<float>(lines.size()) * small.panelHeight();
    // The bottom margin is added only under lines. With a title 44 high and three lines of 20, the
    // height is 44 + 60 + 10 = 114; a title alone keeps 44.
    const glm::vec2 size(width + 2.0f * margin, textHeight + (lines.empty() ? 0.0f : margin));
    const glm::vec2 low = glm::round((glm::vec2(window) - size) / 2.0f);

    std::vector<OverlayVertex> vertices;
    // Back to front: dimming, panel, then text, so that later shapes lie over earlier ones.
    if (dimWindow) appendRectangle(vertices, {0.0f, 0.0f}, glm::vec2(window), windowDim);
    appendRectangle(vertices, low, low + size, panelColour);
    // y grows upwards, so the text starts at the panel's upper edge and `top` shrinks with each
    // line.
    float top = low.y + size.y;
    big.appendText(vertices, centredLine(big, title, top, window));
    top -= big.panelHeight();
    for (const std::string& line : lines) {
        small.appendText(vertices, centredLine(small, line, top, window));
        top -= small.panelHeight();
    }
    return vertices;
}
