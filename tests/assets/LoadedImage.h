#pragma once

#include <FreeImage.h>

#include <string>

struct Pixel {
    int r;
    int g;
    int b;
    int a;
};

// An image file decoded the way the game decodes it: type from the contents,
// then read as 32-bit pixels.
class LoadedImage {
public:
    explicit LoadedImage(const std::string& path);
    ~LoadedImage();
    LoadedImage(const LoadedImage&) = delete;
    LoadedImage& operator=(const LoadedImage&) = delete;

    bool valid() const { return pixels != nullptr; }
    FREE_IMAGE_FORMAT format() const { return fileFormat; }
    int bitsPerPixel() const { return storedBits; }
    int width() const { return columns; }
    int height() const { return rows; }

    // (x, y) with y counted from the top of the picture, as a viewer shows it.
    Pixel at(int x, int y) const;
    // (u, v) in [0, 1] with v upwards, as a mesh's texture coordinates address it.
    Pixel atUv(float u, float v) const;

private:
    FREE_IMAGE_FORMAT fileFormat = FIF_UNKNOWN;
    FIBITMAP* pixels = nullptr;
    int storedBits = 0;
    int columns = 0;
    int rows = 0;
};
