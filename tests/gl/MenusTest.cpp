#include "PlayedGame.h"

#include "hud/ScreenFeedback.h"
#include "screens/GameOverScreen.h"
#include "screens/OptionsScreen.h"
#include "screens/PauseMenu.h"

#include <imgui.h>
#include <imgui_internal.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

namespace {

class MenuFrames : public PlayedGame {};

// With no menu up, a frame begins no ImGui frame and draws none; the pause
// menu's frames each begin one.
TEST_F(MenuFrames, AFrameWithTheMenusClosedBeginsNoMenuFrame) {
    frame();
    const int before = ImGui::GetFrameCount();
    frame();
    frame();
    EXPECT_EQ(ImGui::GetFrameCount(), before);
    game->onKey(GLFW_KEY_P, GLFW_PRESS);
    frame();
    frame();
    EXPECT_EQ(ImGui::GetFrameCount(), before + 2);
    EXPECT_GT(ImGui::GetDrawData()->TotalVtxCount, 0) << "the pause menu drew nothing";
}

// Presses land in the frame they arrive in, in their order: Down and Enter
// together open Options, and Up and Enter back on the pause menu resume.
TEST_F(MenuFrames, TheKeysReachTheScreenOnTop) {
    game->onKey(GLFW_KEY_P, GLFW_PRESS);
    frame();
    game->onKey(GLFW_KEY_DOWN, GLFW_PRESS);
    game->onKey(GLFW_KEY_ENTER, GLFW_PRESS);
    frame();
    EXPECT_TRUE(onTop<OptionsScreen>()) << "both presses in one frame";
    game->onKey(GLFW_KEY_ESCAPE, GLFW_PRESS);
    frame();
    ASSERT_TRUE(onTop<PauseMenu>());
    game->onKey(GLFW_KEY_UP, GLFW_PRESS);
    game->onKey(GLFW_KEY_ENTER, GLFW_PRESS);
    frame();
    EXPECT_TRUE(menusClosed());
    EXPECT_FALSE(game->quitting());
}

// From the game-over screen a new round starts in the frame of the choice,
// with the switches as they were.
TEST_F(MenuFrames, PlayAgainStartsAFreshRoundAndKeepsTheSwitches) {
    tap(GLFW_KEY_F3);
    ASSERT_TRUE(game->switches().wireframe);
    catchPlayer();
    ASSERT_GT(game->round().world().time(), 0.0);
    ASSERT_TRUE(onTop<GameOverScreen>());
    letGameOverSettle();
    game->onKey(GLFW_KEY_ENTER, GLFW_PRESS);
    frame(0.0f);
    EXPECT_FALSE(game->round().over());
    EXPECT_TRUE(menusClosed());
    EXPECT_EQ(game->round().world().kills(), 0);
    EXPECT_EQ(game->round().world().time(), 0.0);
    EXPECT_TRUE(game->switches().wireframe);
    EXPECT_FALSE(game->quitting());
}

// With captions on, the pause panel stands above the band the captions may
// take, so that neither hides the other; with them off it is centred, and
// reaches into that band.
TEST_F(MenuFrames, WithCaptionsOnAPanelStandsAboveThem) {
    const auto panelBottom = [&](bool captions) {
        Settings settings;
        settings.captions = captions;
        game = std::make_unique<Game>(settings);
        game->useWindow(GlContext::window());
        game->buildRenderer();
        game->onKey(GLFW_KEY_P, GLFW_PRESS);
        // A panel taller than its room settles into it over a few frames.
        for (int settling = 0; settling < 6; ++settling) frame();
        const ImGuiWindow* panel = ImGui::FindWindowByName(PauseMenu::title);
        return panel != nullptr ? panel->Pos.y + panel->Size.y : -1.0f;
    };
    const int height = game->windowSize().y;
    const float bandTop = static_cast<float>(height) - ScreenFeedback::captionsReach(height, Settings().textScale);
    const float withCaptions = panelBottom(true);
    EXPECT_GT(withCaptions, 0.0f) << "no pause panel";
    EXPECT_LE(withCaptions, bandTop);
    EXPECT_GT(panelBottom(false), bandTop);
}

// A caption is drawn over the menus: its letters stay white where the menu
// dims the scene and a panel may stand.
TEST_F(MenuFrames, CaptionsStandOverTheMenus) {
    game->onKey(GLFW_KEY_P, GLFW_PRESS);
    frame();
    game->renderer().showCaption("[bear growls, behind]", game->round().now());
    frame();
    // Over a menu the caption's line stands in the band at the window's
    // foot, in the middle third.
    const int width = game->windowSize().x;
    const int rows = static_cast<int>(ScreenFeedback::captionsReach(game->windowSize().y, Settings().textScale));
    std::vector<unsigned char> pixels(static_cast<std::size_t>(width * rows * 3));
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadBuffer(GL_BACK);
    glReadPixels(0, 0, width, rows, GL_RGB, GL_UNSIGNED_BYTE, pixels.data());
    int whitest = 0;
    for (int y = 0; y < rows; ++y) {
        for (int x = width / 3; x < 2 * width / 3; ++x) {
            const unsigned char* p = &pixels[static_cast<std::size_t>((y * width + x) * 3)];
            whitest = std::max(whitest, static_cast<int>(std::min({p[0], p[1], p[2]})));
        }
    }
    EXPECT_GT(whitest, 230) << "the caption's letters are dimmed";
}

// The longest run of white pixels across the window's middle row as the
// overlays leave it, before any menu is drawn over them: the crosshair's arm
// and a hit mark's.
int whiteRunAtTheMiddle(Game& game) {
    const glm::ivec2 size = game.windowSize();
    int longest = 0;
    game.watchSteps([&](FrameStep step) {
        if (step != FrameStep::overlays) return;
        std::vector<unsigned char> row(static_cast<std::size_t>(size.x) * 3);
        glPixelStorei(GL_PACK_ALIGNMENT, 1);
        glReadPixels(0, size.y / 2, size.x, 1, GL_RGB, GL_UNSIGNED_BYTE, row.data());
        int run = 0;
        for (int x = 0; x < size.x; ++x) {
            const unsigned char* p = &row[static_cast<std::size_t>(x) * 3];
            run = std::min({p[0], p[1], p[2]}) >= 250 ? run + 1 : 0;
            longest = std::max(longest, run);
        }
    });
    game.renderer().showHit(game.round().now() + 0.1, false);
    game.playFrame(WindowReading::still(size.x, size.y), 0.1);
    game.watchSteps(nullptr);
    return longest;
}

// The crosshair and the hit mark are for aiming in play: under the pause
// menu and the game-over panel neither is drawn.
TEST_F(MenuFrames, NoAimMarksUnderAMenuOrTheGameOverPanel) {
    game->placePlayer({8.74f, 3.0f, 11.47f}, 3.14f, 0.6f);
    const int inPlay = whiteRunAtTheMiddle(*game);
    EXPECT_GT(inPlay, 6) << "no crosshair in play: the check sees nothing";
    game->onKey(GLFW_KEY_P, GLFW_PRESS);
    frame();
    EXPECT_LT(whiteRunAtTheMiddle(*game), 3) << "a mark under the pause menu";
    tap(GLFW_KEY_P);
    ASSERT_TRUE(menusClosed());
    catchPlayer();
    game->placePlayer({8.74f, 3.0f, 11.47f}, 3.14f, 0.6f);
    EXPECT_LT(whiteRunAtTheMiddle(*game), 3) << "a mark under the game-over panel";
}

}  // namespace
