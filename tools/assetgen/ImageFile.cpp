/*
 * Turns a float picture into an 8-bit FreeImage bitmap, encodes it to disk and frees it. Both
 * public writers take the same path: toBitmap allocates and fills, then save writes and unloads. A
 * failed allocation passes between them as a null pointer and comes out as false.
 */
#include "ImageFile.h"

#include <FreeImage.h>

#include <algorithm>
#include <cmath>

namespace {

BYTE toByte(float value) { return static_cast<BYTE>(std::lround(std::clamp(value, 0.0f, 1.0f) * 255.0f)); }

FIBITMAP* toBitmap(const Image& image, int bitsPerPixel) {
    FIBITMAP* bitmap = FreeImage_Allocate(image.width(), image.height(), bitsPerPixel);
    if (!bitmap) {
        return nullptr;
    }
    const int bytesPerPixel = bitsPerPixel / 8;
    for (int y = 0; y < image.height(); ++y) {
        BYTE* row = FreeImage_GetScanLine(bitmap, image.height() - 1 - y);
        for (int x = 0; x < image.width(); ++x) {
            const Rgba& pixel = image.at(x, y);
            BYTE* out = row + x * bytesPerPixel;
            // The FI_RGBA_ offsets hide the channel order, which differs between platforms.
            out[FI_RGBA_RED] = toByte(pixel.r);
            out[FI_RGBA_GREEN] = toByte(pixel.g);
            out[FI_RGBA_BLUE] = toByte(pixel.b);
            if (bytesPerPixel == 4) {
                out[FI_RGBA_ALPHA] = toByte(pixel.a);
            }
        }
    }
    return bitmap;
}

// Takes over the bitmap and unloads it whether or not the write succeeded, so callers must not
// touch it afterwards.
bool save(FREE_IMAGE_FORMAT format, FIBITMAP* bitmap, const std::string& path, int flags) {
    if (!bitmap) {
        return false;
    }
    const bool saved = FreeImage_Save(format, bitmap, path.c_str(), flags);
    FreeImage_Unload(bitmap);
    return saved;
}

}  // namespace

namespace ImageFile {

bool savePng(const Image& image, const std::string& path, Alpha alpha) {
    if (alpha == Alpha::Drop) {
        return save(FIF_PNG, toBitmap(image, 24), path, PNG_Z_DEFAULT_COMPRESSION);
    }
    // Padding rewrites pixel colours, so it works on a copy and the caller's picture stays as it
    // was.
    Image padded = image;
    padded.padTransparentColour();
    return save(FIF_PNG, toBitmap(padded, 32), path, PNG_Z_DEFAULT_COMPRESSION);
}

bool saveJpeg(const Image& image, const std::string& path, int quality) {
    return save(FIF_JPEG, toBitmap(image, 24), path, quality | JPEG_SUBSAMPLING_444 | JPEG_OPTIMIZE);
}

}  // namespace ImageFile
