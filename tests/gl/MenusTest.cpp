#include "WholeGame.h"

#include "screens/GameOverScreen.h"
#include "screens/OptionsScreen.h"
#include "screens/PauseMenu.h"

#include <imgui.h>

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

// The pause menu's Resume by the keys closes it in the frame that takes the
// press, and Options by the keys opens over it.
TEST_F(Menus, TheKeysReachTheScreenOnTop) {
    ScreenStack& screens = game->insidesForTests().screens;
    game->onKey(GLFW_KEY_P, GLFW_PRESS);
    frame();
    game->onKey(GLFW_KEY_DOWN, GLFW_PRESS);
    game->onKey(GLFW_KEY_ENTER, GLFW_PRESS);
    frame();
    EXPECT_NE(dynamic_cast<PauseMenu*>(screens.top()), nullptr) << "a frame takes one press only";
    frame();
    EXPECT_NE(dynamic_cast<OptionsScreen*>(screens.top()), nullptr);
    game->onKey(GLFW_KEY_ESCAPE, GLFW_PRESS);
    frame();
    ASSERT_NE(dynamic_cast<PauseMenu*>(screens.top()), nullptr);
    game->onKey(GLFW_KEY_UP, GLFW_PRESS);
    game->onKey(GLFW_KEY_ENTER, GLFW_PRESS);
    frame();
    frame();
    EXPECT_TRUE(screens.empty());
    EXPECT_FALSE(game->insidesForTests().quit);
}

// From the game-over screen a new round starts in the frame of the choice,
// with the switches as they were.
TEST_F(Menus, PlayAgainStartsAFreshRoundAndKeepsTheSwitches) {
    game->switches().wireframe = true;
    Game::InsidesForTests insides = game->insidesForTests();
    insides.world.kills = 4;
    insides.world.time = 61.0;
    insides.roundOver = true;
    insides.screens.push(std::make_unique<GameOverScreen>(std::vector<std::string>{"round"}));
    game->onKey(GLFW_KEY_ENTER, GLFW_PRESS);
    frame();
    EXPECT_FALSE(insides.roundOver);
    EXPECT_TRUE(insides.screens.empty());
    EXPECT_EQ(insides.world.kills, 0);
    EXPECT_EQ(insides.world.time, 0.0);
    EXPECT_TRUE(game->switches().wireframe);
    EXPECT_FALSE(insides.quit);
}

}  // namespace
