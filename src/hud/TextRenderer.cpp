/*
 * Gathers the vertices of all lines into one vector and hands them to the batch in a single draw
 * with the font atlas. Only the atlas's GL name is kept, so the texture must live as long as the
 * renderer draws.
 */
#include "hud/TextRenderer.h"

#include "gl/Texture.h"

TextRenderer::TextRenderer(const ShaderProgram& overlayProgram, const Texture& atlasTexture)
    : batch(overlayProgram), atlas(atlasTexture.id()) {
    // Filter and wrap modes belong to the texture object: they outlast the unbinding below and
    // hold wherever else this atlas is sampled with its own parameters.
    glBindTexture(GL_TEXTURE_2D, atlas);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glBindTexture(GL_TEXTURE_2D, 0);
}

void TextRenderer::draw(const std::vector<PlacedLine>& lines, const TextLayout& layout, glm::ivec2 window) const {
    std::vector<OverlayVertex> vertices;
    for (const PlacedLine& line : lines) layout.append(vertices, line);
    draw(vertices, window);
}

void TextRenderer::draw(const std::vector<OverlayVertex>& vertices, glm::ivec2 window) const {
    batch.draw(vertices, window, atlas);
}
