#include "gl/Texture.h"

#include "files/DataFolder.h"
#include "gl/ImagePreload.h"

#include <FreeImage.h>

#include <algorithm>
#include <bit>
#include <iostream>

namespace {

// A broken install should not be silent, but it must not stop the game either:
// the texture stays empty and start-up goes on.
DecodedImage unreadable(const std::string& path) {
    std::cerr << "cannot read texture file " << path << '\n';
    return {};
}

// FreeImage keeps blue, green, red, alpha per pixel; GL gets red, green, blue, alpha.
DecodedImage swapToRgba(FIBITMAP* bitmap) {
    DecodedImage image;
    image.width = static_cast<int>(FreeImage_GetWidth(bitmap));
    image.height = static_cast<int>(FreeImage_GetHeight(bitmap));
    image.pixels.resize(static_cast<size_t>(image.width) * image.height * 4);
    const unsigned pitch = FreeImage_GetPitch(bitmap);
    const BYTE* bits = FreeImage_GetBits(bitmap);
    unsigned char* target = image.pixels.data();
    for (int row = 0; row < image.height; ++row) {
        const BYTE* source = bits + static_cast<size_t>(row) * pitch;
        for (int column = 0; column < image.width; ++column, source += 4, target += 4) {
            target[0] = source[FI_RGBA_RED];
            target[1] = source[FI_RGBA_GREEN];
            target[2] = source[FI_RGBA_BLUE];
            target[3] = source[FI_RGBA_ALPHA];
        }
    }
    return image;
}

// Eight times the side of the game's largest image. A few hundred bytes of
// JPEG header can claim 16724 by 18756 pixels, which FreeImage would allocate
// twice over (gigabytes) before finding the pixels missing.
constexpr unsigned largestSide = 4096;

// The game ships PNG and JPEG only; the other decoders FreeImage carries are
// never handed a file from outside.
bool isShippedType(FREE_IMAGE_FORMAT format) { return format == FIF_PNG || format == FIF_JPEG; }

// Reads the header alone, so the size is known before any pixel is allocated.
bool hasAcceptableSize(FREE_IMAGE_FORMAT format, const std::string& path) {
    FIBITMAP* header = FreeImage_Load(format, path.c_str(), FIF_LOAD_NOPIXELS);
    if (!header) return false;
    const bool acceptable = FreeImage_GetWidth(header) <= largestSide && FreeImage_GetHeight(header) <= largestSide;
    FreeImage_Unload(header);
    return acceptable;
}

// llvmpipe's linear filter halfway between two 8-bit values, in its fixed
// point: half the step, rounded, added to the first.
int halfway(int from, int to) { return from + (((to - from) * 128 + 128) >> 8); }

// Each texel the filter at the middle of a 2 by 2 block (along the rows, then
// between them); a side of 1 stays 1.
DecodedImage halved(const DecodedImage& image) {
    DecodedImage half;
    half.width = std::max(1, image.width / 2);
    half.height = std::max(1, image.height / 2);
    half.pixels.resize(static_cast<size_t>(half.width) * half.height * 4);
    const auto texel = [&](int column, int row, int channel) {
        const size_t at = static_cast<size_t>(std::min(row, image.height - 1)) * image.width +
                          static_cast<size_t>(std::min(column, image.width - 1));
        return static_cast<int>(image.pixels[at * 4 + static_cast<size_t>(channel)]);
    };
    unsigned char* target = half.pixels.data();
    for (int row = 0; row < half.height; ++row)
        for (int column = 0; column < half.width; ++column)
            for (int channel = 0; channel < 4; ++channel) {
                const int left = 2 * column;
                const int bottom = 2 * row;
                *target++ = static_cast<unsigned char>(
                    halfway(halfway(texel(left, bottom, channel), texel(left + 1, bottom, channel)),
                            halfway(texel(left, bottom + 1, channel), texel(left + 1, bottom + 1, channel))));
            }
    return half;
}

void upload(GLint level, const DecodedImage& image) {
    glTexImage2D(GL_TEXTURE_2D, level, GL_RGBA, image.width, image.height, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                 image.pixels.empty() ? nullptr : image.pixels.data());
}

void setFilters(GLint minFilter, GLint magFilter) {
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, minFilter);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, magFilter);
}

}  // namespace

std::optional<DecodedImage> Texture::decodeImage(const std::string& path) {
    // The type comes from the contents, so a JPEG named .png still loads.
    const FREE_IMAGE_FORMAT format = FreeImage_GetFileType(path.c_str(), 0);
    if (!isShippedType(format) || !hasAcceptableSize(format, path)) return std::nullopt;
    FIBITMAP* loaded = FreeImage_Load(format, path.c_str(), 0);
    if (!loaded) return std::nullopt;
    FIBITMAP* converted = FreeImage_ConvertTo32Bits(loaded);
    FreeImage_Unload(loaded);
    if (!converted) return std::nullopt;
    DecodedImage image = swapToRgba(converted);
    FreeImage_Unload(converted);
    return image;
}

DecodedImage Texture::loadImage(const std::string& path) {
    std::optional<DecodedImage> image = decodeImage(path);
    return image ? std::move(*image) : unreadable(path);
}

MippedImage Texture::withMipLevels(DecodedImage image) {
    MippedImage mipped{std::move(image), {}};
    const DecodedImage* level = &mipped.image;
    const bool halvesEvenly = std::has_single_bit(static_cast<unsigned>(level->width)) &&
                              std::has_single_bit(static_cast<unsigned>(level->height));
    while (halvesEvenly && (level->width > 1 || level->height > 1)) {
        mipped.smaller.push_back(halved(*level));
        level = &mipped.smaller.back();
    }
    return mipped;
}

Texture::Texture(const std::string& path) : Texture(withMipLevels(loadImage(path))) {}

Texture::Texture(const MippedImage& image) {
    glGenTextures(1, &textureName);
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, textureName);
    upload(0, image.image);
    for (size_t level = 0; level < image.smaller.size(); ++level)
        upload(static_cast<GLint>(level + 1), image.smaller[level]);
    if (image.smaller.empty()) glGenerateMipmap(GL_TEXTURE_2D);
    setFilters(smoothMinFilter, GL_LINEAR);
}

Texture::~Texture() { glDeleteTextures(1, &textureName); }

void Texture::setNearestSampling(bool nearest) const {
    // Leave the unit's binding as it was: the passes rely only on what they bind,
    // but a toggle between frames should not disturb anything either.
    GLint previous = 0;
    glGetIntegerv(GL_TEXTURE_BINDING_2D, &previous);
    glBindTexture(GL_TEXTURE_2D, textureName);
    if (nearest)
        setFilters(GL_NEAREST, GL_NEAREST);
    else
        setFilters(smoothMinFilter, GL_LINEAR);
    glBindTexture(GL_TEXTURE_2D, static_cast<GLuint>(previous));
}

std::unique_ptr<Texture> makeTexture(const std::string& path) { return std::make_unique<Texture>(path); }

std::unique_ptr<Texture> makeGameTexture(const std::string& fileName) {
    const std::string path = DataFolder::textures() + fileName;
    if (std::optional<MippedImage> image = ImagePreload::take(path)) return std::make_unique<Texture>(*image);
    return makeTexture(path);
}
