#include "PlayedGame.h"

#include "files/RecordsFile.h"
#include "screens/ControlsScreen.h"
#include "screens/GameOverScreen.h"

#include <unistd.h>

#include <filesystem>
#include <sstream>

namespace {

class MenuChoicesInPlay : public PlayedGame {
protected:
    // How far the view pitches for a move of the mouse downwards, and for
    // the right stick pushed forward for a frame.
    struct Pitches {
        float mouse;
        float stick;
    };
    Pitches pitchesOfALook() {
        frame();
        float before = pitch();
        frame(0.1f, 40.0);
        const float mouse = pitch() - before;
        frame(0.1f, 40.0);
        before = pitch();
        GLFWgamepadstate forward = padAtRest();
        forward.axes[GLFW_GAMEPAD_AXIS_RIGHT_Y] = -1.0f;
        game->onGamepad(forward);
        frame(0.1f, 40.0);
        game->onGamepad(padAtRest());
        return {mouse, pitch() - before};
    }

    Records keptRecords() {
        std::ostringstream notes;
        return RecordsFile::load(recordsFile, notes);
    }

    void TearDown() override {
        std::filesystem::remove(recordsFile);
        PlayedGame::TearDown();
    }

    const std::filesystem::path recordsFile =
        std::filesystem::path(testing::TempDir()) / ("mireholt-records-" + std::to_string(getpid()) + ".ini");
};

// Invert mouse flipped in Options turns the look the other way in the very
// next frames of play, for the mouse and the pad's right stick alike.
TEST_F(MenuChoicesInPlay, InvertMouseTurnsTheLookAtOnce) {
    const Pitches plain = pitchesOfALook();
    ASSERT_NE(plain.mouse, 0.0f) << "the mouse turned nothing";
    ASSERT_NE(plain.stick, 0.0f) << "the stick turned nothing";
    focusOption("invert_mouse");
    tap(GLFW_KEY_ENTER);
    tap(GLFW_KEY_P);
    ASSERT_TRUE(menusClosed());
    const Pitches inverted = pitchesOfALook();
    EXPECT_LT(inverted.mouse * plain.mouse, 0.0f) << plain.mouse << " then " << inverted.mouse;
    EXPECT_LT(inverted.stick * plain.stick, 0.0f) << plain.stick << " then " << inverted.stick;
}

// Controls' "Reset to defaults" gives the throw back to the mouse's left
// button: the key chosen for it just before throws nothing any more.
TEST_F(MenuChoicesInPlay, ResetInControlsGivesEveryActionItsFirstInputAgain) {
    choosePauseRow(2);
    tap(GLFW_KEY_DOWN, static_cast<int>(Action::throwSpear));
    tap(GLFW_KEY_ENTER);
    tap(GLFW_KEY_T);
    tap(GLFW_KEY_P);
    tap(GLFW_KEY_T);
    ASSERT_TRUE(justThrown()) << "T chosen for the throw threw nothing";
    waitOutThrow();

    choosePauseRow(2);
    ASSERT_TRUE(onTop<ControlsScreen>());
    tap(GLFW_KEY_DOWN, static_cast<int>(Bindings::table().size()));
    tap(GLFW_KEY_ENTER);
    tap(GLFW_KEY_P);
    ASSERT_TRUE(menusClosed());
    tap(GLFW_KEY_T);
    EXPECT_FALSE(justThrown()) << "T still throws after the reset";
    click(GLFW_MOUSE_BUTTON_LEFT);
    EXPECT_TRUE(justThrown()) << "the left button does not throw after the reset";
}

// A difficulty chosen in Options during a round leaves that round's
// record at the difficulty it began with; the next round is played, and
// recorded, at the new one.
TEST_F(MenuChoicesInPlay, ADifficultyChosenInOptionsRulesTheNextRoundAndItsRecord) {
    game->keepFiles({recordsFile, {}, {}});
    focusOption("difficulty");
    tap(GLFW_KEY_RIGHT);
    tap(GLFW_KEY_P);
    ASSERT_TRUE(menusClosed());
    catchPlayer();
    EXPECT_EQ(keptRecords().at(Difficulty::normal).roundsPlayed, 1) << "the round begun at normal";
    EXPECT_EQ(keptRecords().at(Difficulty::hard).roundsPlayed, 0) << "the round begun at normal";

    // The panel takes no press before it has stood a while.
    letGameOverSettle();
    tap(GLFW_KEY_ENTER);
    ASSERT_TRUE(menusClosed()) << "no new round";
    catchPlayer();
    EXPECT_EQ(keptRecords().at(Difficulty::normal).roundsPlayed, 1) << "the next round";
    EXPECT_EQ(keptRecords().at(Difficulty::hard).roundsPlayed, 1) << "the next round";
}

}  // namespace
