#pragma once

#include "hud/MessageLog.h"
#include "hud/OverlayVertex.h"

#include <glm/glm.hpp>

#include <string>
#include <string_view>
#include <vector>

// A line of text to draw: its panel's bottom-left corner in window pixels
// and how opaque it is (text and panel alike), for fading.
struct PlacedLine {
    std::string text;
    glm::vec2 corner;
    float alpha;
};

// Sizes and places text for a window of a given height: the font scales with
// the height (20 pixels to the em at 720 lines, times `size`), each line sits
// on a dim panel that keeps white glyphs readable over sky, foliage and water.
class TextLayout {
public:
    explicit TextLayout(int windowHeight, float size = 1.0f);

    // Window pixels per atlas pixel.
    float scale() const { return pixelsPerAtlasPixel; }
    // Height of one line's panel, and its width for `text`.
    float panelHeight() const;
    float panelWidth(std::string_view text) const;

    // Lines stacked upwards from `bottomLeft`, the last given at the bottom.
    std::vector<PlacedLine> stackUpwards(const std::vector<ShownLine>& shown, glm::vec2 bottomLeft) const;

    // The panel, then the glyphs of `line`.
    void append(std::vector<OverlayVertex>& vertices, const PlacedLine& line) const;
    // The glyphs alone, where append would put them: for lines that share a panel.
    void appendText(std::vector<OverlayVertex>& vertices, const PlacedLine& line) const;

private:
    float padding() const;
    void appendGlyphs(std::vector<OverlayVertex>& vertices, std::string_view text, glm::vec2 pen, float alpha) const;

    float pixelsPerAtlasPixel;
};
