#pragma once

#include "gl/Texture.h"

#include <optional>
#include <string>
#include <vector>

// The game's images decoded, and their mipmap levels made, on a thread of
// their own while the window opens: that costs about as much processor time
// as creating the window and needs no GL, so on two cores the two overlap. Each image is handed over
// once, on the context's thread, which then uploads it.
class ImagePreload {
public:
    // Starts decoding these files, in this order; whatever an earlier start
    // left untaken is dropped.
    static void start(std::vector<std::string> paths);
    // The image of `path` and its mipmap levels as Texture::decodeImage and
    // Texture::withMipLevels give them, waiting for the decoding if need be;
    // none when `path` was not started, was taken already or could not be
    // read: the caller then loads it itself, and says why when it must, at
    // the moment it would have without the preload.
    static std::optional<MippedImage> take(const std::string& path);
    // Waits until nothing is being decoded; the images stay to be taken.
    static void finish();
};
