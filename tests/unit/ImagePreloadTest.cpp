/*
 * Has ImagePreload decode images ahead of use and compares what it hands over with what Texture
 * gives for the same file. start names the images, finish waits for them, and take hands one over,
 * together with its smaller levels, a single time. These calls share one state, so a new start
 * drops what an earlier one left untaken.
 */
#include "files/DataFolder.h"
#include "gl/ImagePreload.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// The game's own images: the tests run in the game folder.
const std::string bear = DataFolder::textures() + "bear.png";
const std::string glow = DataFolder::textures() + "RnXuP.png";
const std::string missing = DataFolder::textures() + "no-such-image.png";

void expectSameImage(const DecodedImage& actual, const DecodedImage& expected) {
    EXPECT_EQ(actual.width, expected.width);
    EXPECT_EQ(actual.height, expected.height);
    // Compared inside EXPECT_TRUE so that a failure does not print pixel values.
    EXPECT_TRUE(actual.pixels == expected.pixels);
}

void expectSameLevels(const MippedImage& actual, const std::string& path) {
    // The decoded image is used unchecked, so the path must name a readable one.
    const MippedImage expected = Texture::withMipLevels(*Texture::decodeImage(path));
    expectSameImage(actual.image, expected.image);
    // The loop below indexes both lists, so a difference in length has to stop it first.
    ASSERT_EQ(actual.smaller.size(), expected.smaller.size());
    for (size_t level = 0; level < expected.smaller.size(); ++level)
        expectSameImage(actual.smaller[level], expected.smaller[level]);
}

}  // namespace

TEST(ImagePreload, HandsOverEachStartedImageOnceInAnyOrderAsTheLoaderDecodesIt) {
    ::testing::internal::CaptureStderr();
    ImagePreload::start({bear, missing, glow});
    // Waits before the capture ends, so that messages from the decoding would be caught.
    ImagePreload::finish();
    const std::string errors = ::testing::internal::GetCapturedStderr();
    // An unreadable image is named by whoever loads it in the end.
    EXPECT_EQ(errors, "");

    const auto first = ImagePreload::take(glow);
    ASSERT_TRUE(first.has_value());
    expectSameLevels(*first, glow);
    const auto second = ImagePreload::take(bear);
    ASSERT_TRUE(second.has_value());
    EXPECT_EQ(second->image.width, 512);
    // 512 halves nine times on its way to 1: 256, 128 and so on.
    EXPECT_EQ(second->smaller.size(), 9u);
    expectSameLevels(*second, bear);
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
    EXPECT_EQ(image->image.width, 128);
}
