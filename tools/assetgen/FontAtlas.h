#pragma once

#include "Image.h"

#include <optional>
#include <string>
#include <vector>

// Where one character sits in the atlas and how it is placed on a line, all
// in atlas pixels: (x, y) is the top-left corner of its box in the picture
// (rows top to bottom), the bearing is from the pen position on the baseline
// to the box's left edge and up to its top edge.
struct GlyphBox {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
    int bearingX = 0;
    int bearingY = 0;
    float advance = 0.0f;
};

// Every letter the game's languages write (Letters::ranges) of a TrueType
// font rasterised at one pixel size into a square grey picture: white where a
// glyph covers, black elsewhere, with a gap around each glyph so filtering
// never bleeds one into the next.
struct FontAtlas {
    Image picture{1, 1};
    std::vector<char32_t> codePoints;  // ascending
    std::vector<GlyphBox> glyphs;      // one for each code point, in their order
    int pixelSize = 0;
    float lineHeight = 0.0f;  // baseline to baseline
    float ascender = 0.0f;    // top of the line box to the baseline

    // The box of a code point the atlas holds.
    const GlyphBox& glyph(char32_t codePoint) const;
};

// Nothing when the font cannot be read or its glyphs do not fit the picture;
// the reason goes to standard error.
std::optional<FontAtlas> rasteriseFont(const std::string& fontFile, int pixelSize, int atlasSize);

// A C++ header with the atlas's glyph boxes and line metrics as constants, so
// the game places glyphs without reading anything at run time.
std::string fontMetricsHeader(const FontAtlas& atlas);
