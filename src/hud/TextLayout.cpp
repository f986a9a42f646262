/*
 * Turns lines of text into coloured rectangles in window pixels, y pointing up. One factor fixed
 * at construction scales advances, padding and glyph boxes alike, so a layout serves one window
 * height and a resize needs a new one. Panel sizes and glyph positions derive from the same
 * padding and line height and have to change together. Vertices go to the end of the caller's
 * vector, panel before glyphs, which puts the text later in drawing order.
 */
#include "hud/TextLayout.h"

#include "generated/FontMetrics.h"
#include "language/Utf8.h"

#include <algorithm>
#include <cmath>
#include <iterator>

namespace {

// Window lines per em: 20 pixel letters at 720 lines, more than 16 pixels in
// a window 576 or more lines high.
constexpr float linesPerEm = 36.0f;
// The panel's darkness: enough to read white text against a white sky.
const glm::vec4 panelColour(0.0f, 0.0f, 0.0f, 0.6f);
const glm::vec3 textColour(1.0f);

// The binary search needs font::codePoints in ascending order and font::glyphs parallel to it,
// since the position found in one indexes the other. lower_bound also stops at the next larger
// code point, so the equality test tells a hit from a gap.
const font::Glyph* foundGlyph(char32_t codePoint) {
    const auto* const end = std::end(font::codePoints);
    const auto* const found = std::lower_bound(std::begin(font::codePoints), end, codePoint);
    return found != end && *found == codePoint ? &font::glyphs[found - std::begin(font::codePoints)] : nullptr;
}

// Letters the atlas lacks show as a question mark.
const font::Glyph& glyphOf(char32_t codePoint) {
    const font::Glyph* glyph = foundGlyph(codePoint);
    return glyph != nullptr ? *glyph : *foundGlyph(U'?');
}

// Atlas texture coordinates of a box given in picture pixels from the top.
glm::vec2 atlasUv(float x, float y) {
    const float size = static_cast<float>(font::atlasSize);
    // Texture v runs up while picture rows run down: y = 0 gives v = 1, y = atlasSize gives v = 0.
    return {x / size, 1.0f - y / size};
}

}  // namespace

TextLayout::TextLayout(int windowHeight, float size)
    : pixelsPerAtlasPixel(size * static_cast<float>(windowHeight) / linesPerEm / static_cast<float>(font::pixelSize)) {}

float TextLayout::padding() const { return 0.25f * font::pixelSize * pixelsPerAtlasPixel; }

// Whole pixels, so that panels stacked this far apart meet without a seam.
float TextLayout::panelHeight() const { return std::round(font::lineHeight * pixelsPerAtlasPixel + padding()); }

float TextLayout::panelWidth(std::string_view text) const {
    float advance = 0.0f;
    for (char32_t codePoint : Utf8::decode(text)) advance += glyphOf(codePoint).advance;
    return std::round(advance * pixelsPerAtlasPixel + 2.0f * padding());
}

std::vector<PlacedLine> TextLayout::stackUpwards(const std::vector<ShownLine>& shown, glm::vec2 bottomLeft) const {
    std::vector<PlacedLine> lines;
    const std::size_t count = shown.size();
    for (std::size_t i = 0; i < count; ++i) {
        // Of three lines, the first sits two panel heights up and the last at 0.
        const float fromBottom = static_cast<float>(count - 1 - i) * panelHeight();
        lines.push_back({shown[i].text, bottomLeft + glm::vec2(0.0f, fromBottom), shown[i].alpha});
    }
    return lines;
}

void TextLayout::append(std::vector<OverlayVertex>& vertices, const PlacedLine& line) const {
    const glm::vec2 high = line.corner + glm::vec2(panelWidth(line.text), panelHeight());
    appendRectangle(vertices, line.corner, high, panelColour * glm::vec4(1.0f, 1.0f, 1.0f, line.alpha));
    appendText(vertices, line);
}

void TextLayout::appendText(std::vector<OverlayVertex>& vertices, const PlacedLine& line) const {
    const float top = line.corner.y + panelHeight();
    // The baseline on a whole pixel row keeps the scaled glyphs' edges steady.
    const float baseline = std::round(top - padding() / 2.0f - font::ascender * pixelsPerAtlasPixel);
    appendGlyphs(vertices, line.text, {line.corner.x + padding(), baseline}, line.alpha);
}

void TextLayout::appendGlyphs(std::vector<OverlayVertex>& vertices, std::string_view text, glm::vec2 pen,
                              float alpha) const {
    const float s = pixelsPerAtlasPixel;
    for (char32_t codePoint : Utf8::decode(text)) {
        const font::Glyph& glyph = glyphOf(codePoint);
        if (glyph.width > 0) {
            // Only the drawn corner is rounded; the pen keeps its fraction, so rounding errors do
            // not add up along the line. The bearing reaches from the baseline up to the glyph's
            // top, so subtracting the height gives its bottom.
            const glm::vec2 low(std::round(pen.x + glyph.bearingX * s), pen.y + (glyph.bearingY - glyph.height) * s);
            const glm::vec2 high = low + glm::vec2(glyph.width, glyph.height) * s;
            const glm::vec2 uvLow = atlasUv(glyph.x, glyph.y + glyph.height);
            const glm::vec2 uvHigh = atlasUv(glyph.x + glyph.width, glyph.y);
            appendQuad(vertices, {low, {high.x, low.y}, high, {low.x, high.y}},
                       {uvLow, {uvHigh.x, uvLow.y}, uvHigh, {uvLow.x, uvHigh.y}}, glm::vec4(textColour, alpha), 1.0f);
        }
        pen.x += glyph.advance * s;
    }
}
