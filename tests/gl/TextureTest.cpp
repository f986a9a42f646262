/*
 * Loads small images through Texture and compares what GL then holds with what went into the file.
 * The fixture writes the images into a temporary folder, and the helpers read texels, mipmap
 * chains and sampling parameters back from GL. Those helpers bind the texture they read on the
 * active unit and leave it bound, so a test that cares about the current binding must query it
 * before calling them. The tests cover channel and row order, missing alpha, unreadable files,
 * filter switching and mipmap levels.
 */
#include "GlContext.h"
#include "files/DataFolder.h"
#include "gl/Texture.h"

#include <FreeImage.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

using Rgba = std::array<unsigned char, 4>;

// Images written with FreeImage itself into a fresh folder, so each test
// knows exactly which bytes FreeImage will hand back.
class TextureTest : public GlTest {
protected:
    void SetUp() override {
        GlTest::SetUp();
        // The process id and the test name keep the folders apart, so tests running at the same
        // time do not touch each other's files.
        folder = fs::temp_directory_path() / ("mireholt-texture-" + std::to_string(getpid()) + "-" +
                                              ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::create_directories(folder);
    }
    void TearDown() override {
        fs::remove_all(folder);
        GlTest::TearDown();
    }

    // A 1 x 2 picture: `bottom` in the bottom row, `top` in the top row, each
    // given as FreeImage stores it (blue, green, red, alpha).
    std::string writeTwoRows(const std::string& name, FREE_IMAGE_FORMAT format, Rgba bottom, Rgba top) const {
        // JPEG holds no alpha, so its bitmap has three bytes a pixel. The copies below then take
        // only the first three values of each colour and leave the alpha out.
        const int bitsPerPixel = format == FIF_JPEG ? 24 : 32;
        FIBITMAP* bitmap = FreeImage_Allocate(1, 2, bitsPerPixel);
        EXPECT_NE(bitmap, nullptr);
        const int bytes = bitsPerPixel / 8;
        // FreeImage counts scanlines from the bottom of the picture, so 0 is the bottom row and 1
        // the top.
        std::copy_n(bottom.begin(), bytes, FreeImage_GetScanLine(bitmap, 0));
        std::copy_n(top.begin(), bytes, FreeImage_GetScanLine(bitmap, 1));
        const std::string path = (folder / name).string();
        // The format argument decides what is written, whatever the name ends in, so a file called
        // .png can hold a JPEG.
        EXPECT_TRUE(FreeImage_Save(format, bitmap, path.c_str(), format == FIF_JPEG ? JPEG_QUALITYSUPERB : 0));
        FreeImage_Unload(bitmap);
        return path;
    }

    fs::path folder;
};

struct Level0 {
    // Starts at -1, so a query that writes nothing is not taken for an empty texture, which
    // reports 0.
    int width = -1;
    int height = -1;
    std::vector<Rgba> texels;
};

Level0 readLevel0(const Texture& texture) {
    Level0 level;
    glBindTexture(GL_TEXTURE_2D, texture.id());
    glGetTexLevelParameteriv(GL_TEXTURE_2D, 0, GL_TEXTURE_WIDTH, &level.width);
    glGetTexLevelParameteriv(GL_TEXTURE_2D, 0, GL_TEXTURE_HEIGHT, &level.height);
    level.texels.resize(static_cast<size_t>(level.width) * level.height);
    // An empty texture has no texels to read and the vector no storage to read into. With four
    // bytes a texel each row is a multiple of 4 long, so GL's default pack alignment adds no
    // padding.
    if (!level.texels.empty()) glGetTexImage(GL_TEXTURE_2D, 0, GL_RGBA, GL_UNSIGNED_BYTE, level.texels.data());
    return level;
}

// Every level of the bound texture's chain, as bytes.
std::vector<std::vector<unsigned char>> levelsOf(GLuint texture) {
    std::vector<std::vector<unsigned char>> levels;
    glBindTexture(GL_TEXTURE_2D, texture);
    // The length of the chain is not known beforehand: the first level that was never made reports
    // size 0 and ends the loop. A 1 x 2 image gives two levels, 1 x 2 and 1 x 1.
    for (GLint level = 0;; ++level) {
        GLint width = 0;
        GLint height = 0;
        glGetTexLevelParameteriv(GL_TEXTURE_2D, level, GL_TEXTURE_WIDTH, &width);
        glGetTexLevelParameteriv(GL_TEXTURE_2D, level, GL_TEXTURE_HEIGHT, &height);
        if (width == 0 || height == 0) return levels;
        levels.emplace_back(static_cast<size_t>(width) * height * 4);
        glGetTexImage(GL_TEXTURE_2D, level, GL_RGBA, GL_UNSIGNED_BYTE, levels.back().data());
    }
}

GLint textureParameter(const Texture& texture, GLenum name) {
    GLint value = 0;
    glBindTexture(GL_TEXTURE_2D, texture.id());
    glGetTexParameteriv(GL_TEXTURE_2D, name, &value);
    return value;
}

void expectNear(const Rgba& actual, const Rgba& expected, int tolerance) {
    for (size_t channel = 0; channel < 4; ++channel)
        EXPECT_NEAR(actual[channel], expected[channel], tolerance) << "channel " << channel;
}

}  // namespace

TEST_F(TextureTest, PngPixelsArriveAsRgbaWithAlphaAndTheBottomRowFirst) {
    const std::string path = writeTwoRows("pixels.png", FIF_PNG, {10, 20, 30, 40}, {200, 150, 100, 250});
    const Texture texture(path);
    const Level0 level = readLevel0(texture);
    ASSERT_EQ(level.width, 1);
    ASSERT_EQ(level.height, 2);
    // The bottom row went in as blue 10, green 20, red 30, alpha 40, so red and blue change places
    // and alpha stays. The values all differ, so any other mix-up of channels would show.
    EXPECT_EQ(level.texels[0], (Rgba{30, 20, 10, 40}));
    EXPECT_EQ(level.texels[1], (Rgba{100, 150, 200, 250}));
}

TEST_F(TextureTest, JpegGetsFullAlphaWhateverTheFileIsCalled) {
    // A JPEG is lossy: the colour comes back close, the alpha exactly opaque.
    for (const char* name : {"photo.jpg", "disguised.png"}) {
        SCOPED_TRACE(name);
        // The alpha of 0 given here is never written to a JPEG, so the 255 expected below has to
        // come from loading. Both rows have the same colour, so lossy compression has no edge
        // between them to blur.
        const std::string path = writeTwoRows(name, FIF_JPEG, {40, 120, 200, 0}, {40, 120, 200, 0});
        const Texture texture(path);
        const Level0 level = readLevel0(texture);
        ASSERT_EQ(level.width, 1);
        ASSERT_EQ(level.height, 2);
        expectNear(level.texels[0], {200, 120, 40, 255}, 12);
        // The tolerance of 12 above applies to alpha too and would let 243 pass, hence this exact
        // check.
        EXPECT_EQ(level.texels[0][3], 255);
    }
}

TEST_F(TextureTest, UnreadableFileGivesAnEmptyTextureAndNamesTheFile) {
    // This file exists but holds no image; the other path in the loop below does not exist. Both
    // must end the same way.
    const std::string garbage = (folder / "garbage.png").string();
    std::FILE* file = std::fopen(garbage.c_str(), "w");
    ASSERT_NE(file, nullptr);
    std::fputs("not an image at all", file);
    std::fclose(file);

    for (const std::string& path : {(folder / "missing.png").string(), garbage}) {
        SCOPED_TRACE(path);
        ::testing::internal::CaptureStderr();
        const Texture texture(path);
        const std::string errors = ::testing::internal::GetCapturedStderr();
        // The texture still has a name, so it can be bound and queried like any other; only its
        // level 0 has no size.
        EXPECT_NE(texture.id(), 0u);
        const Level0 level = readLevel0(texture);
        EXPECT_EQ(level.width, 0);
        EXPECT_EQ(level.height, 0);
        EXPECT_NE(errors.find(path), std::string::npos) << errors;
        // One newline means one line of output for each bad file; the search for the path alone
        // would also accept repeated messages.
        EXPECT_EQ(std::count(errors.begin(), errors.end(), '\n'), 1) << errors;
    }
}

TEST_F(TextureTest, StartsSmoothOnUnitZeroAndSwitchesToNearestAndBack) {
    const std::string path = writeTwoRows("filters.png", FIF_PNG, {1, 2, 3, 4}, {5, 6, 7, 8});
    // Another unit is made active first, so the check for unit 0 passes only if constructing the
    // texture switches to it.
    glActiveTexture(GL_TEXTURE5);
    const Texture texture(path);
    GLint activeUnit = 0;
    glGetIntegerv(GL_ACTIVE_TEXTURE, &activeUnit);
    EXPECT_EQ(activeUnit, GL_TEXTURE0);
    EXPECT_EQ(textureParameter(texture, GL_TEXTURE_MIN_FILTER), Texture::smoothMinFilter);
    EXPECT_EQ(textureParameter(texture, GL_TEXTURE_MAG_FILTER), GL_LINEAR);
    GLint topLevelWidth = 0;
    // The texture is still bound from textureParameter above. Level 1 of a 1 x 2 image is 1 x 1,
    // while a texture without a chain would report 0 here.
    glGetTexLevelParameteriv(GL_TEXTURE_2D, 1, GL_TEXTURE_WIDTH, &topLevelWidth);
    EXPECT_EQ(topLevelWidth, 1) << "the mipmap chain was not generated";

    // Switching leaves whatever the unit had bound in place.
    GLuint other = 0;
    glGenTextures(1, &other);
    glBindTexture(GL_TEXTURE_2D, other);
    texture.setNearestSampling(true);
    GLint bound = 0;
    // Has to come before the next textureParameter call, which binds the texture itself and would
    // displace other.
    glGetIntegerv(GL_TEXTURE_BINDING_2D, &bound);
    EXPECT_EQ(static_cast<GLuint>(bound), other);
    // As a minifying filter GL_NEAREST reads level 0 alone, so the mipmap chain goes unused until
    // smooth sampling is set again.
    EXPECT_EQ(textureParameter(texture, GL_TEXTURE_MIN_FILTER), GL_NEAREST);
    EXPECT_EQ(textureParameter(texture, GL_TEXTURE_MAG_FILTER), GL_NEAREST);

    texture.setNearestSampling(false);
    EXPECT_EQ(textureParameter(texture, GL_TEXTURE_MIN_FILTER), Texture::smoothMinFilter);
    EXPECT_EQ(textureParameter(texture, GL_TEXTURE_MAG_FILTER), GL_LINEAR);
    glDeleteTextures(1, &other);
}

// The levels made beside the decoding are the ones the driver's own
// glGenerateMipmap makes (llvmpipe's, which these tests run on), for a square
// sprite, a flat power-of-two image and one that does not halve evenly.
TEST_F(TextureTest, MipLevelsAreTheDriversOwnBitForBit) {
    const std::string flat = writeTwoRows("flat.png", FIF_PNG, {9, 200, 77, 3}, {250, 1, 128, 255});
    // Sizes halve rounding down, so this image has the levels 3 x 5, 1 x 2 and 1 x 1, and the odd
    // row and column have to be dealt with at the first step.
    FIBITMAP* odd = FreeImage_Allocate(3, 5, 32);
    // Three pixels of four bytes make the 12 bytes of a row. The cast wraps large values: row 4,
    // byte 11 gives 148 + 121 = 269, stored as 13.
    for (unsigned row = 0; row < 5; ++row)
        for (unsigned byte = 0; byte < 12; ++byte)
            FreeImage_GetScanLine(odd, static_cast<int>(row))[byte] = static_cast<BYTE>(37 * row + 11 * byte);
    const std::string oddPath = (folder / "odd.png").string();
    ASSERT_TRUE(FreeImage_Save(FIF_PNG, odd, oddPath.c_str(), 0));
    FreeImage_Unload(odd);

    for (const std::string& path : {DataFolder::textures() + "tree.png", flat, oddPath}) {
        SCOPED_TRACE(path);
        const DecodedImage image = Texture::loadImage(path);
        ASSERT_GT(image.width, 0);
        const Texture texture(Texture::withMipLevels(image));
        GLuint driverMade = 0;
        glGenTextures(1, &driverMade);
        glBindTexture(GL_TEXTURE_2D, driverMade);
        // The driver gets the same decoded pixels as level 0, so a difference in a later level can
        // only come from how that level was made.
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, image.width, image.height, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                     image.pixels.data());
        glGenerateMipmap(GL_TEXTURE_2D);
        const auto expected = levelsOf(driverMade);
        const auto made = levelsOf(texture.id());
        // Both chains are copies in memory by now, so the driver's texture can go before the
        // assertion below, which leaves the test when it fails.
        glDeleteTextures(1, &driverMade);
        // Asserted because the loop uses one index for both chains.
        ASSERT_EQ(made.size(), expected.size());
        for (size_t level = 0; level < made.size(); ++level)
            EXPECT_TRUE(made[level] == expected[level]) << "level " << level;
    }
}
