#include "gl/Texture.h"

#include <FreeImage.h>
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <unistd.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

namespace {

namespace fs = std::filesystem;

constexpr int side = 64;

// What a broken install may hold under an image's name, and the size of the
// picture the loader still gets out of it (0 by 0: none).
struct BrokenFile {
    const char* name;
    const char* file;
    int width = side;
    int height = side;
};
constexpr int none = 0;
// The loader's limit on either side.
constexpr int largestSide = 4096;

// PNG's checksum of a chunk's type and data (CRC-32, as zlib computes it).
std::uint32_t pngChecksum(const std::string& bytes) {
    std::uint32_t crc = 0xffffffffu;
    for (const unsigned char byte : bytes) {
        crc ^= byte;
        for (int bit = 0; bit < 8; ++bit) crc = (crc >> 1) ^ (0xedb88320u & (0u - (crc & 1u)));
    }
    return ~crc;
}

// The most memory the process has held so far.
long peakKilobytes() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss;
}

void putBigEndian(std::string& bytes, std::size_t at, std::uint32_t value) {
    for (int i = 0; i < 4; ++i) bytes[at + i] = static_cast<char>(value >> (24 - 8 * i));
}

// A whole PNG whose header, checksum and all, claims another size: libpng
// accepts it, and only the pixels turn out missing.
std::string claimingSize(std::string png, std::uint32_t width, std::uint32_t height) {
    // Signature (8), the header's length and type (8), then width and height.
    putBigEndian(png, 16, width);
    putBigEndian(png, 20, height);
    putBigEndian(png, 29, pngChecksum(png.substr(12, 17)));
    return png;
}

// Image files written by FreeImage, then damaged, in a folder of their own.
class ImageFile : public ::testing::TestWithParam<BrokenFile> {
protected:
    static void SetUpTestSuite() {
        folder = fs::temp_directory_path() / ("mireholt-images-" + std::to_string(getpid()));
        fs::create_directories(folder);
        const std::string png = save(FIT_BITMAP, FIF_PNG, "whole.png");
        const std::string jpeg = save(FIT_BITMAP, FIF_JPEG, "whole.jpg");
        save(FIT_BITMAP, FIF_PNG, "widest.png", largestSide, 1);
        save(FIT_BITMAP, FIF_PNG, "too-wide.png", largestSide + 1, 1);
        save(FIT_BITMAP, FIF_JPEG, "tallest.jpg", 1, largestSide);
        save(FIT_BITMAP, FIF_JPEG, "too-tall.jpg", 1, largestSide + 1);
        write("claims-30000.png", claimingSize(prefix(png, fs::file_size(png)), 30000, 30000));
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
    static std::string save(FREE_IMAGE_TYPE type, FREE_IMAGE_FORMAT format, const char* name, int width = side,
                            int height = side) {
        const int bitsPerPixel = type == FIT_BITMAP ? 24 : (type == FIT_UINT16 ? 16 : 64);
        FIBITMAP* bitmap = FreeImage_AllocateT(type, width, height, bitsPerPixel);
        EXPECT_NE(bitmap, nullptr);
        BYTE* bits = FreeImage_GetBits(bitmap);
        const unsigned bytes = FreeImage_GetPitch(bitmap) * height;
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
    const long peakBefore = peakKilobytes();
    const DecodedImage image = Texture::loadImage(path);
    const long grown = peakKilobytes() - peakBefore;
    const std::string errors = ::testing::internal::GetCapturedStderr();

    EXPECT_EQ(image.width, GetParam().width);
    EXPECT_EQ(image.height, GetParam().height);
    EXPECT_EQ(errors, GetParam().width == none ? "cannot read texture file " + path + "\n" : "");
    // A header's claim is refused before the pixels it claims take any memory.
    EXPECT_LT(grown, 64 * 1024) << "kilobytes taken at the peak";
    EXPECT_EQ(image.pixels.size(), static_cast<std::size_t>(image.width) * image.height * 4);
}

INSTANTIATE_TEST_SUITE_P(BrokenInstall, ImageFile,
                         ::testing::Values(BrokenFile{"WholePng", "whole.png"},
                                           BrokenFile{"Missing", "missing.png", none, none},
                                           BrokenFile{"Empty", "empty.png", none, none},
                                           BrokenFile{"TextWithAnImageName", "text.png", none, none},
                                           BrokenFile{"PngSignatureOnly", "signature.png", none, none},
                                           BrokenFile{"PngCutAfterItsHeader", "header.png", none, none},
                                           BrokenFile{"PngCutInItsPixels", "half.png", none, none},
                                           // libjpeg fills what is missing with grey and calls it a warning.
                                           BrokenFile{"JpegCutInItsPixels", "half.jpg"},
                                           BrokenFile{"JpegCutInItsHeader", "header.jpg", none, none},
                                           BrokenFile{"FolderWithAnImageName", "folder.png", none, none},
                                           // FreeImage has no 32-bit conversion for 16-bit grey.
                                           BrokenFile{"SixteenBitGreyPng", "grey16.png", none, none},
                                           BrokenFile{"SixteenBitColourPng", "rgba16.png"},
                                           // Only the types the game ships are decoded, whatever FreeImage knows.
                                           BrokenFile{"BmpWithAPngName", "bitmap.png", none, none},
                                           BrokenFile{"JpegClaimingGigabytesOfPixels", "huge.jpg", none, none},
                                           BrokenFile{"PngClaimingGigabytesOfPixels", "claims-30000.png", none, none},
                                           // The limit on either side, and a pixel beyond it.
                                           BrokenFile{"PngAsWideAsAllowed", "widest.png", largestSide, 1},
                                           BrokenFile{"PngAPixelTooWide", "too-wide.png", none, none},
                                           BrokenFile{"JpegAsTallAsAllowed", "tallest.jpg", 1, largestSide},
                                           BrokenFile{"JpegAPixelTooTall", "too-tall.jpg", none, none}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
