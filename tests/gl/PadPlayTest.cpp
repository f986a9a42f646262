#include "PlayedGame.h"

#include "screens/ControlsScreen.h"
#include "screens/OptionsScreen.h"
#include "screens/PauseMenu.h"

namespace {

// A pad at rest is there from the first frame: what it holds then is no press.
class PadPlay : public PlayedGame {
protected:
    void SetUp() override {
        PlayedGame::SetUp();
        padFrame(padAtRest());
    }

    // The left stick leaned down for `seconds` in frames of a tenth, then
    // let back to rest.
    void leanDown(float seconds) {
        GLFWgamepadstate leaning = padAtRest();
        leaning.axes[GLFW_GAMEPAD_AXIS_LEFT_Y] = 1.0f;
        for (float held = 0.0f; held < seconds; held += 0.1f) padFrame(leaning);
        padFrame(padAtRest());
    }
};

// Start pauses the game in play and plays on from the pause menu.
TEST_F(PadPlay, StartOpensThePauseMenuInPlayAndClosesIt) {
    ASSERT_TRUE(menusClosed());
    padTap(GLFW_GAMEPAD_BUTTON_START);
    EXPECT_TRUE(onTop<PauseMenu>()) << "Start in play opened no pause menu";
    padTap(GLFW_GAMEPAD_BUTTON_START);
    EXPECT_TRUE(menusClosed()) << "Start on the pause menu did not resume";
}

// A lean of the stick moves the focus one row, as a tap of the d-pad does;
// a way held past the repeat delay moves it again, and so does an arrow key
// the keyboard repeats.
TEST_F(PadPlay, TheStickAndHeldWaysMoveTheMenusFocus) {
    padTap(GLFW_GAMEPAD_BUTTON_START);
    leanDown(0.1f);
    padTap(GLFW_GAMEPAD_BUTTON_A);
    EXPECT_TRUE(onTop<OptionsScreen>()) << "a lean of the stick did not move from Resume to Options";

    padTap(GLFW_GAMEPAD_BUTTON_B);
    ASSERT_TRUE(onTop<PauseMenu>());
    padTap(GLFW_GAMEPAD_BUTTON_START);
    padTap(GLFW_GAMEPAD_BUTTON_START);
    leanDown(PadNavigation::repeatDelay + 0.15f);
    padTap(GLFW_GAMEPAD_BUTTON_A);
    EXPECT_TRUE(onTop<ControlsScreen>()) << "the stick held past the delay moved the focus once only";

    tap(GLFW_KEY_ESCAPE);
    tap(GLFW_KEY_P);
    tap(GLFW_KEY_P);
    game->onKey(GLFW_KEY_DOWN, GLFW_PRESS);
    frame();
    game->onKey(GLFW_KEY_DOWN, GLFW_REPEAT);
    frame();
    game->onKey(GLFW_KEY_DOWN, GLFW_RELEASE);
    tap(GLFW_KEY_ENTER);
    EXPECT_TRUE(onTop<ControlsScreen>()) << "the key's repeat did not move the focus";
}

// A pad button chosen for the throw in Controls throws as soon as the menus
// close, without a new start.
TEST_F(PadPlay, AThrowButtonChosenInControlsThrowsAtOnce) {
    padTap(GLFW_GAMEPAD_BUTTON_X);
    ASSERT_FALSE(justThrown()) << "X threw before it was chosen";

    choosePauseRow(2);
    ASSERT_TRUE(onTop<ControlsScreen>());
    tap(GLFW_KEY_DOWN, static_cast<int>(Action::padThrow));
    tap(GLFW_KEY_ENTER);
    padTap(GLFW_GAMEPAD_BUTTON_X);
    tap(GLFW_KEY_P);
    ASSERT_TRUE(menusClosed());

    padTap(GLFW_GAMEPAD_BUTTON_X);
    EXPECT_TRUE(justThrown()) << "the pad's new throw button threw nothing";
    waitOutThrow();
    padTap(GLFW_GAMEPAD_BUTTON_A);
    EXPECT_FALSE(justThrown()) << "the pad's old throw button still throws";
}

}  // namespace
