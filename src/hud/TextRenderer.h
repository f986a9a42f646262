#pragma once

#include "hud/OverlayBatch.h"
#include "hud/TextLayout.h"

#include <glm/glm.hpp>

#include <vector>

class ShaderProgram;
class Texture;

// Lines of text on dim panels over the finished picture, at the window's
// resolution, with the "overlay" program and the font atlas
// (Textures/font.png). Nothing to draw, it touches no GL state.
class TextRenderer {
public:
    // Switches the atlas to plain bilinear filtering: the text is drawn at
    // about 0.6 times the atlas's size, where its mipmaps would blur it.
    TextRenderer(const ShaderProgram& overlayProgram, const Texture& atlas);

    // Lines placed by `layout`, drawn at its size. `window`: the viewport's
    // size in pixels. State left as OverlayBatch::draw says.
    void draw(const std::vector<PlacedLine>& lines, const TextLayout& layout, glm::ivec2 window) const;
    // Shapes already laid out, glyphs read from the atlas.
    void draw(const std::vector<OverlayVertex>& vertices, glm::ivec2 window) const;

private:
    OverlayBatch batch;
    GLuint atlas;
};
