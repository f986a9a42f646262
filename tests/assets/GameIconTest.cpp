// The desktop icon the build wrote for the icon theme.

#include "LoadedImage.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

namespace {

// Size 48 gives hicolor/48x48/apps/mireholt.png below the icon folder.
std::string iconPath(int size) {
    const std::string square = std::to_string(size) + "x" + std::to_string(size);
    return (std::filesystem::path(MIREHOLT_ICON_DIR) / "hicolor" / square / "apps" / "mireholt.png").string();
}

// The pixel at shares (fx, fy) of the side, from the top left.
Pixel sample(const LoadedImage& icon, float fx, float fy) {
    // The cast rounds down, so shares must stay below 1: a share of 1 would give the index just
    // past the last pixel.
    return icon.at(static_cast<int>(fx * icon.width()), static_cast<int>(fy * icon.height()));
}

// The parameter is the icon's side in pixels, which also selects its folder.
class GameIcon : public testing::TestWithParam<int> {};

TEST_P(GameIcon, IsASquareRgbaPngOfItsSizeWithClearCorners) {
    const int size = GetParam();
    const LoadedImage icon(iconPath(size));
    // Stops here on an unreadable icon, since the pixel checks below need a loaded picture.
    ASSERT_TRUE(icon.valid()) << iconPath(size);
    EXPECT_EQ(icon.format(), FIF_PNG);
    EXPECT_EQ(icon.bitsPerPixel(), 32);
    EXPECT_EQ(icon.width(), size);
    EXPECT_EQ(icon.height(), size);
    const int last = size - 1;
    for (const Pixel corner : {icon.at(0, 0), icon.at(last, 0), icon.at(0, last), icon.at(last, last)}) {
        EXPECT_EQ(corner.a, 0);
    }
    // Opaque along the middle from edge to edge: a tile, not a floating shape.
    for (int x = 0; x < size; ++x) {
        EXPECT_EQ(icon.at(x, size / 2).a, 255) << "x " << x;
    }
}

TEST_P(GameIcon, ShowsSkyHillLakeAndFireAtEverySize) {
    const LoadedImage icon(iconPath(GetParam()));
    ASSERT_TRUE(icon.valid());
    // Shares of the side reach the same part of the drawing at each size: this one is pixel (8, 1)
    // at 16 and (128, 25) at 256.
    const Pixel sky = sample(icon, 0.5f, 0.1f);
    const Pixel hill = sample(icon, 0.9f, 0.6f);
    const Pixel lake = sample(icon, 0.8f, 0.82f);
    const Pixel fire = sample(icon, 0.4f, 0.82f);
    // Sky, hill and lake are told by the order of their channels rather than by exact colours, so
    // shades may differ between sizes.
    EXPECT_TRUE(sky.b > sky.g && sky.g > sky.r) << "sky " << sky.r << " " << sky.g << " " << sky.b;
    EXPECT_TRUE(hill.g > hill.r && hill.g > hill.b) << "hill " << hill.r << " " << hill.g << " " << hill.b;
    EXPECT_TRUE(lake.b > lake.g && lake.g > lake.r) << "lake " << lake.r << " " << lake.g << " " << lake.b;
    EXPECT_LT(lake.r + lake.g + lake.b, sky.r + sky.g + sky.b) << "the lake is deeper than the sky";
    EXPECT_TRUE(fire.r > 200 && fire.r > fire.b + 100) << "fire " << fire.r << " " << fire.g << " " << fire.b;
}

// The lambda ends each test's name in its size, such as px16, so a failure shows which icon is
// wrong.
INSTANTIATE_TEST_SUITE_P(ThemeSizes, GameIcon, testing::Values(16, 32, 48, 64, 128, 256),
                         [](const testing::TestParamInfo<int>& size) { return "px" + std::to_string(size.param); });

}  // namespace
