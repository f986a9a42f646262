#include "WholeGame.h"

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

class Menus : public WholeGameTest {
protected:
    void frame() {
        game->insidesForTests().controls.frameTime += 0.1;
        game->insidesForTests().deltaTime = 0.1f;
        game->playFrame(WindowReading::still(game->insidesForTests().width, game->insidesForTests().height));
    }
};

// With no menu up, a frame begins no ImGui frame and draws none; the pause
// menu's frames each begin one.
TEST_F(Menus, AFrameWithTheMenusClosedBeginsNoMenuFrame) {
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
TEST_F(Menus, TheKeysReachTheScreenOnTop) {
    ScreenStack& screens = game->insidesForTests().screens;
    game->onKey(GLFW_KEY_P, GLFW_PRESS);
    frame();
    game->onKey(GLFW_KEY_DOWN, GLFW_PRESS);
    game->onKey(GLFW_KEY_ENTER, GLFW_PRESS);
    frame();
    EXPECT_NE(dynamic_cast<OptionsScreen*>(screens.top()), nullptr) << "both presses in one frame";
    game->onKey(GLFW_KEY_ESCAPE, GLFW_PRESS);
    frame();
    ASSERT_NE(dynamic_cast<PauseMenu*>(screens.top()), nullptr);
    game->onKey(GLFW_KEY_UP, GLFW_PRESS);
    game->onKey(GLFW_KEY_ENTER, GLFW_PRESS);
    frame();
    EXPECT_TRUE(screens.empty());
    EXPECT_FALSE(game->insidesForTests().quit);
}

// From the game-over screen a new round starts in the frame of the choice,
// with the switches as they were.
TEST_F(Menus, PlayAgainStartsAFreshRoundAndKeepsTheSwitches) {
    game->switches().wireframe = true;
    Game::InsidesForTests insides = game->insidesForTests();
    // A kill at the resting spear, once the bear stands still on the ground,
    // and a tenth of a second gone.
    insides.world.setAnimalSpeed(0, 0.0f);
    insides.world.step(World::stepSeconds, {});
    insides.world.setAnimalHealth(0, 10);
    insides.world.placeSpear(insides.world.animals()[0].place);
    insides.world.step(0.1f, {});
    ASSERT_EQ(insides.world.kills(), 1);
    insides.roundOver = true;
    insides.screens.push(std::make_unique<GameOverScreen>(std::vector<std::string>{"round"},
                                                          [&insides] { return insides.controls.frameTime; }));
    insides.controls.frameTime += GameOverScreen::settleSeconds + 0.01;
    game->onKey(GLFW_KEY_ENTER, GLFW_PRESS);
    frame();
    EXPECT_FALSE(insides.roundOver);
    EXPECT_TRUE(insides.screens.empty());
    EXPECT_EQ(insides.world.kills(), 0);
    EXPECT_EQ(insides.world.time(), 0.0);
    EXPECT_TRUE(game->switches().wireframe);
    EXPECT_FALSE(insides.quit);
}

// With captions on, the pause panel stands above the band the captions may
// take, so that neither hides the other; with them off it is centred, and
// reaches into that band.
TEST_F(Menus, WithCaptionsOnAPanelStandsAboveThem) {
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
    const int height = game->insidesForTests().height;
    const float bandTop = static_cast<float>(height) - ScreenFeedback::captionsReach(height, Settings().textScale);
    const float withCaptions = panelBottom(true);
    EXPECT_GT(withCaptions, 0.0f) << "no pause panel";
    EXPECT_LE(withCaptions, bandTop);
    EXPECT_GT(panelBottom(false), bandTop);
}

// A caption is drawn over the menus: its letters stay white where the menu
// dims the scene and a panel may stand.
TEST_F(Menus, CaptionsStandOverTheMenus) {
    Game::InsidesForTests insides = game->insidesForTests();
    game->onKey(GLFW_KEY_P, GLFW_PRESS);
    frame();
    insides.renderer->showCaption("[bear growls, behind]", insides.controls.frameTime);
    frame();
    // Over a menu the caption's line stands in the band at the window's
    // foot, in the middle third.
    const int width = insides.width;
    const int rows = static_cast<int>(ScreenFeedback::captionsReach(insides.height, Settings().textScale));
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
    Game::InsidesForTests insides = game.insidesForTests();
    int longest = 0;
    insides.afterStep = [&](FrameStep step) {
        if (step != FrameStep::overlays) return;
        std::vector<unsigned char> row(static_cast<std::size_t>(insides.width) * 3);
        glPixelStorei(GL_PACK_ALIGNMENT, 1);
        glReadPixels(0, insides.height / 2, insides.width, 1, GL_RGB, GL_UNSIGNED_BYTE, row.data());
        int run = 0;
        for (int x = 0; x < insides.width; ++x) {
            const unsigned char* p = &row[static_cast<std::size_t>(x) * 3];
            run = std::min({p[0], p[1], p[2]}) >= 250 ? run + 1 : 0;
            longest = std::max(longest, run);
        }
    };
    insides.controls.frameTime += 0.1;
    insides.deltaTime = 0.1f;
    insides.renderer->showHit(insides.controls.frameTime, false);
    game.playFrame(WindowReading::still(insides.width, insides.height));
    insides.afterStep = nullptr;
    return longest;
}

// The crosshair and the hit mark are for aiming in play: under the pause
// menu and the game-over panel neither is drawn.
TEST_F(Menus, NoAimMarksUnderAMenuOrTheGameOverPanel) {
    ScreenStack& screens = game->insidesForTests().screens;
    game->placePlayer({8.74f, 3.0f, 11.47f}, 3.14f, 0.6f);
    const int inPlay = whiteRunAtTheMiddle(*game);
    EXPECT_GT(inPlay, 6) << "no crosshair in play: the check sees nothing";
    game->onKey(GLFW_KEY_P, GLFW_PRESS);
    frame();
    EXPECT_LT(whiteRunAtTheMiddle(*game), 3) << "a mark under the pause menu";
    screens.clear();
    screens.push(std::make_unique<GameOverScreen>(std::vector<std::string>{"line"}, [] { return 0.0; }));
    EXPECT_LT(whiteRunAtTheMiddle(*game), 3) << "a mark under the game-over panel";
}

}  // namespace
