#include "GlContext.h"

#include "app/Game.h"

#include <algorithm>
#include <memory>
#include <vector>

namespace {

// The settings of the screen's feedback, played through a frame of the
// game: each game is made from its settings as a start makes it.
class FeedbackSettings : public GlTest {
protected:
    void TearDown() override {
        GlContext::leaveAsAFrameEnds();
        GlTest::TearDown();
    }

    // How many pixel rows the caption's white letters span, in the middle
    // third of the window above the caption's line.
    static int captionLetterRows(const Settings& settings) {
        Game game(settings);
        game.useWindow(GlContext::window());
        game.buildRenderer();
        game.renderer().showCaption("[bear growls, behind]", game.round().now());
        const int width = game.windowSize().x;
        const int height = game.windowSize().y;
        game.playFrame(WindowReading::still(width, height), 0.1);
        const int bottom = static_cast<int>(0.16f * static_cast<float>(height));
        const int rows = height / 4;
        std::vector<unsigned char> pixels(static_cast<std::size_t>(width * rows * 3));
        glPixelStorei(GL_PACK_ALIGNMENT, 1);
        glReadBuffer(GL_BACK);
        glReadPixels(0, bottom, width, rows, GL_RGB, GL_UNSIGNED_BYTE, pixels.data());
        int lowest = rows;
        int highest = -1;
        for (int y = 0; y < rows; ++y) {
            for (int x = width / 3; x < 2 * width / 3; ++x) {
                const unsigned char* p = &pixels[static_cast<std::size_t>((y * width + x) * 3)];
                if (std::min({p[0], p[1], p[2]}) < 230) continue;
                lowest = std::min(lowest, y);
                highest = std::max(highest, y);
            }
        }
        return highest < 0 ? 0 : highest - lowest + 1;
    }
};

TEST_F(FeedbackSettings, CaptionLettersGrowWithTheTextSize) {
    Settings usual;
    Settings large;
    large.textScale = 2.0f;
    const int usualRows = captionLetterRows(usual);
    const int largeRows = captionLetterRows(large);
    ASSERT_GT(usualRows, 4) << "no caption drawn";
    EXPECT_NEAR(static_cast<double>(largeRows) / usualRows, 2.0, 0.3) << usualRows << " rows, then " << largeRows;
}

}  // namespace
