#include "PlayedGame.h"

#include "app/WindowReading.h"
#include "screens/GameOverScreen.h"
#include "sound/SoundChannels.h"
#include "sound/SoundPlayer.h"

#include <SDL_mixer.h>

#include <functional>
#include <numeric>
#include <vector>

namespace {

class NewRound : public PlayedGame {
protected:
    // The picture of a new round, the player looking down at the start with
    // the world held still, after a round whose end left a message, a
    // caption, a hit mark and a hurt on screen, or left none.
    std::vector<unsigned char> pictureOfTheNextRound(bool leftFeedback) {
        if (leftFeedback) {
            const double now = game->round().now();
            game->say("a message of the last round");
            game->renderer().showCaption("[a caption of the last round]", now);
            game->renderer().showHit(now, true);
            game->renderer().showHurt(now, 0.1f);
        }
        catchPlayer();
        letGameOverSettle();
        game->onKey(GLFW_KEY_ENTER, GLFW_PRESS);
        frame();
        EXPECT_FALSE(game->round().over());
        const Player& start = game->round().world().player();
        game->placePlayer(start.position, 0.0f, -1.5f);
        frame(0.0f);
        std::vector<unsigned char> rgb(static_cast<std::size_t>(width()) * static_cast<std::size_t>(height()) * 3);
        glPixelStorei(GL_PACK_ALIGNMENT, 1);
        glReadPixels(0, 0, width(), height(), GL_RGB, GL_UNSIGNED_BYTE, rgb.data());
        return rgb;
    }
};

// A throw asked as the round ended, and the ambience that game over stopped:
// the next round starts with neither a stale throw nor silence, though the
// sound switch still rules. The GL tests run with SDL's dummy audio device.
TEST_F(NewRound, DropsTheAskedThrowAndStartsTheSoundAgain) {
    // Sound off first: the switch's global state ends as it started, on.
    for (const bool sound : {false, true}) {
        if (game->switches().sound != sound) tap(GLFW_KEY_F1);
        ASSERT_EQ(game->switches().sound, sound);
        catchPlayer();
        ASSERT_EQ(Mix_Playing(soundChannels::ambience), 0) << "game over left the ambience playing";
        // A click on the game-over panel is the panel's.
        game->onMouseButton(GLFW_MOUSE_BUTTON_LEFT, GLFW_PRESS);
        letGameOverSettle();
        game->onKey(GLFW_KEY_ENTER, GLFW_PRESS);
        frame();
        ASSERT_FALSE(game->round().over()) << "sound " << sound;
        EXPECT_EQ(Mix_Playing(soundChannels::ambience) != 0, sound) << "sound " << sound;
        frame(0.05f);
        EXPECT_FALSE(game->round().world().spear().active) << "a throw of the last round flew in the new one";
        // A click right after the new round began throws nothing yet.
        click(GLFW_MOUSE_BUTTON_LEFT);
        EXPECT_FALSE(game->round().world().spear().active) << "sound " << sound;
    }
    SoundPlayer::stopAll();
}

TEST_F(NewRound, StartsWithNothingOnScreenLeftFromTheLast) {
    testing::internal::CaptureStdout();
    const std::vector<unsigned char> clean = pictureOfTheNextRound(false);
    const std::vector<unsigned char> after = pictureOfTheNextRound(true);
    testing::internal::GetCapturedStdout();
    const auto differing = std::inner_product(clean.begin(), clean.end(), after.begin(), std::size_t{0},
                                              std::plus<>(), std::not_equal_to<>());
    EXPECT_EQ(differing, 0u) << "of " << clean.size() << " colour bytes";
    SoundPlayer::stopAll();
}

}  // namespace
