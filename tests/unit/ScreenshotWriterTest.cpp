#include "app/ScreenshotWriter.h"

#include <FreeImage.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>

namespace {

class ScreenshotWriterTest : public testing::Test {
protected:
    void SetUp() override {
        // One folder a test: ctest runs them side by side.
        folder = std::filesystem::path(testing::TempDir()) /
                 (std::string("screenshot-writer-") + testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::remove_all(folder);
    }
    void TearDown() override { std::filesystem::remove_all(folder); }

    // Two by two: bottom row blue then green, top row red then white, as
    // glReadPixels gives them (bottom row first, blue-green-red bytes).
    static ScreenshotWriter::Picture corners() { return {2, 2, {255, 0, 0, 0, 255, 0, 0, 0, 255, 255, 255, 255}}; }

    // The reports once the writer has finished (its destructor waits).
    std::vector<std::string> saveAll(std::vector<ScreenshotWriter::Picture> pictures, std::time_t taken) {
        ScreenshotWriter writer(folder / "mireholt");
        for (auto& picture : pictures) writer.save(std::move(picture), taken);
        std::vector<std::string> reports;
        while (reports.size() < pictures.size()) {
            for (std::string& line : writer.reports()) reports.push_back(std::move(line));
        }
        return reports;
    }

    std::filesystem::path folder;
};

// Upside down or with red and blue swapped, the corners would move or change.
TEST_F(ScreenshotWriterTest, WritesThePictureAsSeenOnScreen) {
    const std::time_t taken = 1797298200;
    const std::filesystem::path written = ScreenshotWriter::freeName(folder / "mireholt", taken);
    const std::vector<std::string> reports = saveAll({corners()}, taken);
    ASSERT_EQ(reports, std::vector<std::string>{"[screenshot saved: " + written.string() + "]"});

    const std::unique_ptr<FIBITMAP, decltype(&FreeImage_Unload)> image(
        FreeImage_Load(FIF_PNG, written.c_str(), PNG_DEFAULT), &FreeImage_Unload);
    ASSERT_TRUE(image);
    ASSERT_EQ(FreeImage_GetWidth(image.get()), 2u);
    ASSERT_EQ(FreeImage_GetHeight(image.get()), 2u);
    // FreeImage counts rows from the bottom, as the screen's pixels were read.
    const struct {
        unsigned x, y;
        BYTE red, green, blue;
    } expected[] = {{0, 0, 0, 0, 255}, {1, 0, 0, 255, 0}, {0, 1, 255, 0, 0}, {1, 1, 255, 255, 255}};
    for (const auto& e : expected) {
        RGBQUAD colour{};
        ASSERT_TRUE(FreeImage_GetPixelColor(image.get(), e.x, e.y, &colour));
        EXPECT_EQ(colour.rgbRed, e.red) << e.x << "," << e.y;
        EXPECT_EQ(colour.rgbGreen, e.green) << e.x << "," << e.y;
        EXPECT_EQ(colour.rgbBlue, e.blue) << e.x << "," << e.y;
    }
    // Nothing half-written left beside it.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder / "mireholt"), {}), 1);
}

TEST_F(ScreenshotWriterTest, PicturesOfTheSameSecondGetSuffixes) {
    const std::time_t taken = 1797298200;
    const std::vector<std::string> reports = saveAll({corners(), corners(), corners()}, taken);
    ASSERT_EQ(reports.size(), 3u);
    const std::string first = reports[0].substr(reports[0].find("mireholt-"));
    const std::string stem = first.substr(0, first.size() - 5);  // less ".png]"
    EXPECT_EQ(stem.size(), std::string("mireholt-2026-12-15-013000").size()) << first;
    EXPECT_NE(reports[1].find(stem + "-2.png]"), std::string::npos) << reports[1];
    EXPECT_NE(reports[2].find(stem + "-3.png]"), std::string::npos) << reports[2];
}

// A file where the folder should be: no folder can be made, even as root.
TEST_F(ScreenshotWriterTest, UnwritableFolderGivesOneLineEach) {
    std::filesystem::create_directories(folder);
    std::ofstream(folder / "mireholt") << "in the way";
    const std::vector<std::string> reports = saveAll({corners()}, 0);
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_EQ(reports[0].rfind("[screenshot not saved: " + (folder / "mireholt").string() + ": ", 0), 0u) << reports[0];
}

}  // namespace
