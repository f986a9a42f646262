#include "AssetManifest.h"
#include "files/DataFolder.h"
#include "gl/ImagePreload.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <bit>
#include <cstdio>
#include <cstdlib>
#include <string>

namespace {

// The game's own images: the tests run in the game folder.
std::string pathOf(const assets::File& file) { return DataFolder::textures() + file.name; }

const std::string bear = pathOf(assets::bear);
const std::string glow = pathOf(assets::glow);
const std::string missing = DataFolder::textures() + "no-such-image.png";

// The image as ImageMagick decodes it, another decoder than the game's: RGBA
// bytes, the bottom row first as GL takes them.
std::vector<unsigned char> decodedElsewhere(const std::string& path, int side) {
    std::vector<unsigned char> pixels(static_cast<std::size_t>(side) * side * 4);
    const std::string command = "convert '" + path + "' -flip -depth 8 rgba:-";
    std::FILE* output = popen(command.c_str(), "r");
    if (output == nullptr) return {};
    const std::size_t read = std::fread(pixels.data(), 1, pixels.size(), output);
    const bool more = std::fgetc(output) != EOF;
    if (pclose(output) != 0 || read != pixels.size() || more) return {};
    return pixels;
}

// How far the worst byte of `half` lies from the mean of the 2 by 2 bytes of
// `larger` it stands for, in quarter steps.
int worstOffMean(const DecodedImage& larger, const DecodedImage& half) {
    int worst = 0;
    const auto at = [&](int x, int y, int channel) {
        return larger.pixels[(static_cast<std::size_t>(y) * larger.width + x) * 4 + channel];
    };
    for (int y = 0; y < half.height; ++y) {
        for (int x = 0; x < half.width; ++x) {
            for (int channel = 0; channel < 4; ++channel) {
                const int sum = at(2 * x, 2 * y, channel) + at(2 * x + 1, 2 * y, channel) +
                                at(2 * x, 2 * y + 1, channel) + at(2 * x + 1, 2 * y + 1, channel);
                const int made = half.pixels[(static_cast<std::size_t>(y) * half.width + x) * 4 + channel];
                worst = std::max(worst, std::abs(4 * made - sum));
            }
        }
    }
    return worst;
}

// The image of `file` as it stands in the game folder, with a level for every
// halving down to 1 by 1, each the one before averaged in squares of four.
void expectImageOf(const MippedImage& actual, const assets::File& file) {
    int side = file.size;
    EXPECT_EQ(actual.image.width, side) << file.name;
    EXPECT_EQ(actual.image.height, side) << file.name;
    EXPECT_TRUE(actual.image.pixels == decodedElsewhere(pathOf(file), side)) << file.name;
    ASSERT_EQ(actual.smaller.size(), static_cast<std::size_t>(std::countr_zero(static_cast<unsigned>(side))))
        << file.name;
    const DecodedImage* larger = &actual.image;
    for (const DecodedImage& level : actual.smaller) {
        side /= 2;
        EXPECT_EQ(level.width, side) << file.name;
        EXPECT_EQ(level.height, side) << file.name;
        ASSERT_EQ(level.pixels.size(), static_cast<std::size_t>(side) * side * 4) << file.name;
        // Within a step of the mean: the filter rounds along the rows, then between them.
        EXPECT_LE(worstOffMean(*larger, level), 4) << file.name << " at " << side;
        larger = &level;
    }
}

}  // namespace

TEST(ImagePreload, HandsOverEachStartedImageOnceInAnyOrderAsTheLoaderDecodesIt) {
    ::testing::internal::CaptureStderr();
    ImagePreload::start({bear, missing, glow});
    ImagePreload::finish();
    const std::string errors = ::testing::internal::GetCapturedStderr();
    // An unreadable image is named by whoever loads it in the end.
    EXPECT_EQ(errors, "");

    const auto first = ImagePreload::take(glow);
    ASSERT_TRUE(first.has_value());
    expectImageOf(*first, assets::glow);
    const auto second = ImagePreload::take(bear);
    ASSERT_TRUE(second.has_value());
    expectImageOf(*second, assets::bear);
    EXPECT_FALSE(ImagePreload::take(bear).has_value()) << "handed over twice";

    EXPECT_FALSE(ImagePreload::take(missing).has_value()) << "an unreadable image handed over";
}

TEST(ImagePreload, HandsOverNothingNotStartedOrLeftFromAnEarlierStart) {
    ImagePreload::start({bear});
    EXPECT_FALSE(ImagePreload::take(glow).has_value());
    // A take waits for the decoding under way.
    ImagePreload::start({glow});
    EXPECT_FALSE(ImagePreload::take(bear).has_value());
    const auto image = ImagePreload::take(glow);
    ASSERT_TRUE(image.has_value());
    EXPECT_EQ(image->image.width, assets::glow.size);
}
