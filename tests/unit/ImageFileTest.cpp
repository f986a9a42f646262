#include "render/Texture.h"

#include <FreeImage.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

namespace {

namespace fs = std::filesystem;

constexpr int side = 64;

// What a broken install may hold under an image's name, and whether the
// loader still gets a whole picture out of it.
struct BrokenFile {
    const char* name;
    const char* file;
    bool decodes;
};

// Image files written by FreeImage, then damaged, in a folder of their own.
class ImageFile : public ::testing::TestWithParam<BrokenFile> {
protected:
    static void SetUpTestSuite() {
        folder = fs::temp_directory_path() / ("mireholt-images-" + std::to_string(getpid()));
        fs::create_directories(folder);
        const std::string png = save(FIT_BITMAP, FIF_PNG, "whole.png");
        const std::string jpeg = save(FIT_BITMAP, FIF_JPEG, "whole.jpg");
        write("empty.png", "");
        write("text.png", "this is a text file\n");
        write("signature.png", prefix(png, 8));
        write("header.png", prefix(png, 40));
        write("half.png", prefix(png, fs::file_size(png) / 2));
        write("half.jpg", prefix(jpeg, fs::file_size(jpeg) / 2));
        write("header.jpg", prefix(jpeg, 200));
        fs::create_directory(folder / "folder.png");
        save(FIT_UINT16, FIF_PNG, "grey16.png");
        save(FIT_RGBA16, FIF_PNG, "rgba16.png");
        save(FIT_BITMAP, FIF_BMP, "bitmap.png");
        // Found by bench/fuzz: 324 bytes whose header claims 16724 by 18756 pixels.
        fs::copy_file(MIREHOLT_FIXTURE_DIR "/images/claims-16724x18756.jpg", folder / "huge.jpg");
    }
    static void TearDownTestSuite() { fs::remove_all(folder); }

    // A side by side picture of noise (hard to compress, so a cut loses pixels).
    static std::string save(FREE_IMAGE_TYPE type, FREE_IMAGE_FORMAT format, const char* name) {
        const int bitsPerPixel = type == FIT_BITMAP ? 24 : (type == FIT_UINT16 ? 16 : 64);
        FIBITMAP* bitmap = FreeImage_AllocateT(type, side, side, bitsPerPixel);
        EXPECT_NE(bitmap, nullptr);
        BYTE* bits = FreeImage_GetBits(bitmap);
        const unsigned bytes = FreeImage_GetPitch(bitmap) * side;
        unsigned state = 12345;
        for (unsigned i = 0; i < bytes; ++i) bits[i] = static_cast<BYTE>((state = state * 1103515245 + 12345) >> 16);
        const std::string path = (folder / name).string();
        EXPECT_TRUE(FreeImage_Save(format, bitmap, path.c_str(), 0)) << name;
        FreeImage_Unload(bitmap);
        return path;
    }

    static std::string prefix(const std::string& path, std::uintmax_t length) {
        std::ifstream file(path, std::ios::binary);
        const std::string whole((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
        return whole.substr(0, static_cast<std::size_t>(length));
    }

    static void write(const char* name, const std::string& bytes) {
        std::ofstream(folder / name, std::ios::binary) << bytes;
    }

    static fs::path folder;
};

fs::path ImageFile::folder;

TEST_P(ImageFile, GivesAWholePictureOrAnEmptyOneNamedOnTheErrorStream) {
    const std::string path = (folder / GetParam().file).string();
    ::testing::internal::CaptureStderr();
    const DecodedImage image = Texture::loadImage(path);
    const std::string errors = ::testing::internal::GetCapturedStderr();

    if (GetParam().decodes) {
        EXPECT_EQ(image.width, side);
        EXPECT_EQ(image.height, side);
        EXPECT_EQ(errors, "");
    } else {
        EXPECT_EQ(image.width, 0);
        EXPECT_EQ(image.height, 0);
        EXPECT_EQ(errors, "cannot read texture file " + path + "\n");
    }
    EXPECT_EQ(image.pixels.size(), static_cast<std::size_t>(image.width) * image.height * 4);
}

INSTANTIATE_TEST_SUITE_P(
    BrokenInstall, ImageFile,
    ::testing::Values(BrokenFile{"WholePng", "whole.png", true},
                      BrokenFile{"Missing", "missing.png", false},
                      BrokenFile{"Empty", "empty.png", false},
                      BrokenFile{"TextWithAnImageName", "text.png", false},
                      BrokenFile{"PngSignatureOnly", "signature.png", false},
                      BrokenFile{"PngCutAfterItsHeader", "header.png", false},
                      BrokenFile{"PngCutInItsPixels", "half.png", false},
                      // libjpeg fills what is missing with grey and calls it a warning.
                      BrokenFile{"JpegCutInItsPixels", "half.jpg", true},
                      BrokenFile{"JpegCutInItsHeader", "header.jpg", false},
                      BrokenFile{"FolderWithAnImageName", "folder.png", false},
                      // FreeImage has no 32-bit conversion for 16-bit grey.
                      BrokenFile{"SixteenBitGreyPng", "grey16.png", false},
                      BrokenFile{"SixteenBitColourPng", "rgba16.png", true},
                      // Only the types the game ships are decoded, whatever FreeImage knows.
                      BrokenFile{"BmpWithAPngName", "bitmap.png", false},
                      BrokenFile{"JpegClaimingGigabytesOfPixels", "huge.jpg", false}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
