/*
 * Decodes an image file once, in the constructor, into a 32-bit bitmap that the object owns and
 * the lookups read; after a failed load there are no pixels to look up.
 */
#include "LoadedImage.h"

#include <algorithm>

LoadedImage::LoadedImage(const std::string& path) {
    fileFormat = FreeImage_GetFileType(path.c_str(), 0);
    if (fileFormat == FIF_UNKNOWN) {
        return;
    }
    FIBITMAP* loaded = FreeImage_Load(fileFormat, path.c_str(), 0);
    if (!loaded) {
        return;
    }
    // Read before the conversion, after which the depth would be 32 for every file.
    storedBits = static_cast<int>(FreeImage_GetBPP(loaded));
    pixels = FreeImage_ConvertTo32Bits(loaded);
    FreeImage_Unload(loaded);
    columns = static_cast<int>(FreeImage_GetWidth(pixels));
    rows = static_cast<int>(FreeImage_GetHeight(pixels));
}

LoadedImage::~LoadedImage() {
    if (pixels) {
        FreeImage_Unload(pixels);
    }
}

Pixel LoadedImage::at(int x, int y) const {
    // FreeImage stores the bottom row first, so the row is flipped: y = 0 reads scan line rows -
    // 1.
    const BYTE* p = FreeImage_GetScanLine(pixels, rows - 1 - y) + 4 * x;
    return {p[FI_RGBA_RED], p[FI_RGBA_GREEN], p[FI_RGBA_BLUE], p[FI_RGBA_ALPHA]};
}

Pixel LoadedImage::atUv(float u, float v) const {
    const int x = std::clamp(static_cast<int>(u * columns), 0, columns - 1);
    const int y = std::clamp(static_cast<int>((1.0f - v) * rows), 0, rows - 1);
    return at(x, y);
}
