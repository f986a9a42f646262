#pragma once

#include <GL/glew.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

// Pixels in RGBA order, bottom row first (FreeImage's and GL's row order).
struct DecodedImage {
    std::vector<unsigned char> pixels;
    int width = 0;
    int height = 0;
};

// An image and its mipmap levels, each half the one before down to 1 by 1;
// none when a side is not a power of two, and then the driver makes them.
struct MippedImage {
    DecodedImage image;
    std::vector<DecodedImage> smaller;
};

// Owning handle of a mip-mapped 2D texture made from an image file. Never
// fails: an unreadable file gives an empty (0 by 0) texture.
class Texture {
public:
    explicit Texture(const std::string& path);
    // The image already decoded; an empty one gives an empty texture.
    explicit Texture(const MippedImage& image);
    ~Texture();
    Texture(const Texture&) = delete;
    Texture& operator=(const Texture&) = delete;

    // Nearest-neighbour or the smooth filtering the texture starts with.
    void setNearestSampling(bool nearest) const;

    // Linear within the nearest mipmap level: on a software rasteriser the
    // blend between two levels costs a sixth of the frame and changes the
    // picture by well under one step of 255 on average.
    static constexpr GLint smoothMinFilter = GL_LINEAR_MIPMAP_NEAREST;

    static DecodedImage loadImage(const std::string& path);
    // The same without a word: none when the file cannot be read.
    static std::optional<DecodedImage> decodeImage(const std::string& path);
    // The levels as llvmpipe's glGenerateMipmap makes them, bit for bit, and
    // close to any other driver's: made here, they cost the context's thread
    // nothing but the upload, and need no shader compiled for the driver's
    // own mipmap drawing.
    static MippedImage withMipLevels(DecodedImage image);

    // The GL texture, to bind or sample; only this object deletes it.
    GLuint id() const { return textureName; }

private:
    GLuint textureName = 0;
};

std::unique_ptr<Texture> makeTexture(const std::string& path);
// The game's image "Textures/<fileName>" in its data folder, taken from the
// images ImagePreload decoded when it is among them.
std::unique_ptr<Texture> makeGameTexture(const std::string& fileName);
