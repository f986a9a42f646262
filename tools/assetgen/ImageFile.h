#pragma once

#include "Image.h"

#include <string>

// Writers through FreeImage. FreeImage keeps rows bottom-up, so the picture's top
// row is written last: the file looks upright in a viewer, and the game's loader
// puts its bottom row at t = 0.
namespace ImageFile {

enum class Alpha { Keep, Drop };

// PNG, RGBA for sprites (fully transparent pixels get their neighbours' colour
// first) or RGB for opaque maps.
bool savePng(const Image& image, const std::string& path, Alpha alpha);
// 24-bit RGB JPEG without chroma subsampling; alpha is dropped.
bool saveJpeg(const Image& image, const std::string& path, int quality);

}  // namespace ImageFile
