#include "hud/CentredPanel.h"

#include "hud/TextLayout.h"

#include <algorithm>
#include <cmath>

namespace {

const glm::vec4 windowDim(0.0f, 0.0f, 0.0f, 0.45f);
const glm::vec4 panelColour(0.0f, 0.0f, 0.0f, 0.7f);
// Of the window's width and height, the most a panel takes: the text shrinks
// below the size asked for sooner than reach past it.
constexpr float roomShare = 0.96f;

// One line centred across the window with its top at `top`.
PlacedLine centredLine(const TextLayout& layout, const std::string& text, float top, glm::ivec2 window) {
    // Rounded to whole pixels: in a window 1280 wide, text 301 wide starts at 490, not 489.5.
    const float left = std::round((static_cast<float>(window.x) - layout.panelWidth(text)) / 2.0f);
    return {text, {left, top - layout.panelHeight()}, 1.0f};
}

// The panel's size with its title and lines at `scale` times their own size.
glm::vec2 panelSize(const std::string& title, const std::vector<std::string>& lines, int windowHeight, float scale) {
    const TextLayout big(windowHeight, CentredPanel::titleSize * scale);
    const TextLayout small(windowHeight, CentredPanel::lineSize * scale);
    float width = big.panelWidth(title);
    for (const std::string& line : lines) width = std::max(width, small.panelWidth(line));
    const float margin = small.panelHeight() / 2.0f;
    const float textHeight = big.panelHeight() + static_cast<float>(lines.size()) * small.panelHeight();
    return {width + 2.0f * margin, textHeight + (lines.empty() ? 0.0f : margin)};
}

// `wanted`, or less where the panel would not fit inside the window.
float fittingScale(const std::string& title, const std::vector<std::string>& lines, glm::ivec2 window, float wanted) {
    const glm::vec2 size = panelSize(title, lines, window.y, wanted);
    const glm::vec2 room = glm::vec2(window) * roomShare;
    const float fit = std::min(room.x / size.x, room.y / size.y);
    return fit < 1.0f ? wanted * fit : wanted;
}

}  // namespace

std::vector<OverlayVertex> CentredPanel::shape(const std::string& title, const std::vector<std::string>& lines,
                                               glm::ivec2 window, bool dimWindow, float textScale) {
    const float scale = fittingScale(title, lines, window, textScale);
    const TextLayout big(window.y, titleSize * scale);
    const TextLayout small(window.y, lineSize * scale);
    const glm::vec2 size = panelSize(title, lines, window.y, scale);
    const glm::vec2 low = glm::round((glm::vec2(window) - size) / 2.0f);

    std::vector<OverlayVertex> vertices;
    if (dimWindow) appendRectangle(vertices, {0.0f, 0.0f}, glm::vec2(window), windowDim);
    appendRectangle(vertices, low, low + size, panelColour);
    float top = low.y + size.y;
    big.appendText(vertices, centredLine(big, title, top, window));
    top -= big.panelHeight();
    for (const std::string& line : lines) {
        small.appendText(vertices, centredLine(small, line, top, window));
        top -= small.panelHeight();
    }
    return vertices;
}
