// libFuzzer target for the game's image loading: FreeImage as Texture calls
// it, on whatever bytes lie under an image's name in Textures/. Built and run
// by bench/fuzz, not by the default build.
#include "FuzzFile.h"
#include "gl/Texture.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const auto path = fuzz::folder() / "image";
    fuzz::writeFile(path, data, size);
    const DecodedImage image = Texture::loadImage(path.string());
    // The upload reads width x height x 4 bytes: they must all be there.
    if (image.width < 0 || image.height < 0 ||
        image.pixels.size() != static_cast<std::size_t>(image.width) * image.height * 4)
        __builtin_trap();
    return 0;
}
