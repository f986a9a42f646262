/*
 * Turns a font file into one grey picture of packed glyphs, then into C++ source text that holds
 * their placing. For each code point in Letters::ranges, rasteriseFont renders the glyph, finds it
 * a free spot and copies its pixels there. The first glyph that is missing or does not fit ends
 * the whole run with no atlas. The codePoints and glyphs vectors grow in step, and both the lookup
 * and the generated header rely on equal indices matching.
 */
#include "FontAtlas.h"

#include "language/Letters.h"

#include <ft2build.h>
#include FT_FREETYPE_H

#include <algorithm>
#include <iomanip>
#include <iostream>
#include <memory>
#include <sstream>

namespace {

// Empty pixels between glyphs and around the picture's border.
constexpr int gap = 2;

// The two closers let unique_ptr own FreeType handles. In rasteriseFont the library is declared
// before the face, so the face is released first, while its library still exists.
struct LibraryCloser {
    void operator()(FT_Library library) const { FT_Done_FreeType(library); }
};
struct FaceCloser {
    void operator()(FT_Face face) const { FT_Done_Face(face); }
};
using Library = std::unique_ptr<std::remove_pointer_t<FT_Library>, LibraryCloser>;
using Face = std::unique_ptr<std::remove_pointer_t<FT_Face>, FaceCloser>;

// FreeType gives these metrics in 26.6 fixed point, 64 units to a pixel, so 800 becomes 12.5.
float fromFixed(FT_Pos value) { return static_cast<float>(value) / 64.0f; }

// Shelf packing: glyphs left to right, a new row under the tallest of the
// last one when the next glyph would cross the right border.
class Shelves {
public:
    explicit Shelves(int size) : size(size) {}

    // With size 64 and boxes 20 wide, the first two land at x 2 and 24. The third would need 46 +
    // 20 + 2 = 68, so it starts a new row at x 2. On failure the box keeps its old position.
    bool place(GlyphBox& box) {
        if (x + box.width + gap > size) {
            x = gap;
            y += rowHeight + gap;
            rowHeight = 0;
        }
        if (y + box.height + gap > size) {
            return false;
        }
        box.x = x;
        box.y = y;
        x += box.width + gap;
        rowHeight = std::max(rowHeight, box.height);
        return true;
    }

private:
    int size;
    int x = gap;
    int y = gap;
    int rowHeight = 0;
};

void copyCoverage(const FT_Bitmap& bitmap, const GlyphBox& box, Image& picture) {
    for (int row = 0; row < box.height; ++row) {
        for (int column = 0; column < box.width; ++column) {
            // Rows in the bitmap are pitch bytes apart, which may be more than the glyph's width.
            // A glyph without ink has no rows or columns and copies nothing.
            const float coverage = bitmap.buffer[row * bitmap.pitch + column] / 255.0f;
            picture.at(box.x + column, box.y + row) = {coverage, coverage, coverage, 1.0f};
        }
    }
}

// The glyph's picture and placing, or nothing where the font has no glyph.
std::optional<GlyphBox> renderGlyph(FT_Face face, char32_t codePoint) {
    // Index 0 has to be ruled out first, because FT_Load_Char would otherwise succeed with the
    // font's missing-glyph picture.
    if (FT_Get_Char_Index(face, codePoint) == 0 || FT_Load_Char(face, codePoint, FT_LOAD_RENDER) != 0) {
        std::cerr << "the font has no glyph for U+" << std::hex << std::uppercase << static_cast<unsigned>(codePoint)
                  << std::dec << '\n';
        return std::nullopt;
    }
    const FT_GlyphSlot slot = face->glyph;
    GlyphBox box;
    box.width = static_cast<int>(slot->bitmap.width);
    box.height = static_cast<int>(slot->bitmap.rows);
    box.bearingX = slot->bitmap_left;
    box.bearingY = slot->bitmap_top;
    box.advance = fromFixed(slot->advance.x);
    return box;
}

}  // namespace

const GlyphBox& FontAtlas::glyph(char32_t codePoint) const {
    // The binary search needs codePoints ascending, and the caller must ask only for a code point
    // the atlas holds: a gap would yield the next higher one's box.
    const auto found = std::lower_bound(codePoints.begin(), codePoints.end(), codePoint);
    return glyphs.at(static_cast<std::size_t>(found - codePoints.begin()));
}

std::optional<FontAtlas> rasteriseFont(const std::string& fontFile, int pixelSize, int atlasSize) {
    FT_Library rawLibrary = nullptr;
    if (FT_Init_FreeType(&rawLibrary) != 0) {
        std::cerr << "FreeType did not start\n";
        return std::nullopt;
    }
    const Library library(rawLibrary);
    FT_Face rawFace = nullptr;
    if (FT_New_Face(library.get(), fontFile.c_str(), 0, &rawFace) != 0) {
        std::cerr << "could not read the font " << fontFile << '\n';
        return std::nullopt;
    }
    const Face face(rawFace);
    // A width of 0 tells FreeType to use the same value as the height.
    FT_Set_Pixel_Sizes(face.get(), 0, static_cast<FT_UInt>(pixelSize));

    FontAtlas atlas;
    atlas.picture = Image(atlasSize, atlasSize, {0.0f, 0.0f, 0.0f, 1.0f});
    atlas.pixelSize = pixelSize;
    atlas.lineHeight = fromFixed(face->size->metrics.height);
    atlas.ascender = fromFixed(face->size->metrics.ascender);
    Shelves shelves(atlasSize);
    for (const Letters::Range& range : Letters::ranges()) {
        for (char32_t codePoint = range.first; codePoint <= range.last; ++codePoint) {
            std::optional<GlyphBox> box = renderGlyph(face.get(), codePoint);
            if (!box) return std::nullopt;
            if (!shelves.place(*box)) {
                std::cerr << "the glyphs do not fit a " << atlasSize << " pixel atlas\n";
                return std::nullopt;
            }
            // The face has a single glyph slot that the next renderGlyph call overwrites, so the
            // pixels must be copied within this pass.
            copyCoverage(face->glyph->bitmap, *box, atlas.picture);
            atlas.codePoints.push_back(codePoint);
            atlas.glyphs.push_back(*box);
        }
    }
    return atlas;
}

std::string fontMetricsHeader(const FontAtlas& atlas) {
    std::ostringstream out;
    // Every float with a decimal point, so "12" cannot come out as "12f".
    out << std::fixed << std::setprecision(4);
    out << "// Made by the asset generator with the font atlas Textures/font.png: the\n"
           "// place of each glyph in it and how glyphs sit on a line, in atlas pixels.\n"
           "#pragma once\n\n"
           "namespace font {\n\n"
           "// (x, y): top-left corner of the glyph's box in the picture, rows counted\n"
           "// from the top; the bearing runs from the pen on the baseline to the box's\n"
           "// left edge and up to its top edge.\n"
           "struct Glyph {\n"
           "    int x, y, width, height, bearingX, bearingY;\n"
           "    float advance;\n"
           "};\n\n";
    out << "inline constexpr int atlasSize = " << atlas.picture.width() << ";\n";
    out << "inline constexpr int pixelSize = " << atlas.pixelSize << ";\n";
    out << "inline constexpr float lineHeight = " << atlas.lineHeight << "f;\n";
    out << "inline constexpr float ascender = " << atlas.ascender << "f;\n";
    out << "\n// The code points the atlas holds, ascending; glyphs[i] is codePoints[i]'s.\n"
           "inline constexpr char32_t codePoints[] = {";
    for (std::size_t i = 0; i < atlas.codePoints.size(); ++i) {
        // The cast writes the code point as a number, so the letter A becomes 65u. A new line
        // starts after every twelve entries.
        out << (i % 12 == 0 ? "\n    " : " ") << static_cast<unsigned>(atlas.codePoints[i]) << "u,";
    }
    out << "\n};\n\n";
    out << "inline constexpr Glyph glyphs[] = {\n";
    for (const GlyphBox& box : atlas.glyphs) {
        out << "    {" << box.x << ", " << box.y << ", " << box.width << ", " << box.height << ", " << box.bearingX
            << ", " << box.bearingY << ", " << box.advance << "f},\n";
    }
    out << "};\n\n}  // namespace font\n";
    return out.str();
}
