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
    std::vector<unsigned char> windowPixels() {
        std::vector<unsigned char> rgb(static_cast<std::size_t>(width()) * static_cast<std::size_t>(height()) * 3);
        glPixelStorei(GL_PACK_ALIGNMENT, 1);
        glReadPixels(0, 0, width(), height(), GL_RGB, GL_UNSIGNED_BYTE, rgb.data());
        return rgb;
    }

    // How many colour bytes of a new round's first picture, the player
    // looking down at the start, differ from the same picture once whatever
    // was on screen has had ten seconds to go (under the pause menu, the
    // world held still), after a round whose end left the red of the last
    // bites on screen, with or without a message, a caption and a hit mark.
    std::size_t leftOnTheNextRound(bool leftFeedback) {
        // The last bites' red is on screen at the end of any round.
        catchPlayer(0.05f);
        if (leftFeedback) {
            const double now = game->round().now();
            game->say("a message of the last round");
            game->renderer().showCaption("[a caption of the last round]", now);
            game->renderer().showHit(now, true);
        }
        catchPlayer();
        letGameOverSettle();
        game->onKey(GLFW_KEY_ENTER, GLFW_PRESS);
        frame(0.0f);
        EXPECT_FALSE(game->round().over());
        const Player& start = game->round().world().player();
        game->placePlayer(start.position(), 0.0f, -1.5f);
        frame(0.0f);
        const std::vector<unsigned char> first = windowPixels();
        tap(GLFW_KEY_P);
        frame(10.0f);
        tap(GLFW_KEY_P);
        EXPECT_TRUE(menusClosed());
        frame(0.0f);
        const std::vector<unsigned char> later = windowPixels();
        return std::inner_product(first.begin(), first.end(), later.begin(), std::size_t{0}, std::plus<>(),
                                  std::not_equal_to<>());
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
    const std::size_t afterBites = leftOnTheNextRound(false);
    const std::size_t afterMore = leftOnTheNextRound(true);
    testing::internal::GetCapturedStdout();
    EXPECT_EQ(afterBites, 0u) << "a round that left the bites' red";
    EXPECT_EQ(afterMore, 0u) << "a round that left a message, a caption and a mark too";
    SoundPlayer::stopAll();
}

}  // namespace
