#include "WholeGame.h"

#include "app/WindowReading.h"
#include "screens/GameOverScreen.h"
#include "sound/SoundChannels.h"
#include "sound/SoundPlayer.h"

#include <SDL_mixer.h>

#include <functional>
#include <numeric>
#include <vector>

namespace {

class NewRound : public WholeGameTest {
protected:
    // The clock moved on as by a frame of this length.
    void stepClock(float seconds) {
        game->insidesForTests().controls.frameTime += seconds;
        game->insidesForTests().deltaTime = seconds;
    }
};

// A throw armed as the round ended, and the ambience that game over stopped:
// the next round starts with neither the stale throw nor silence, though the
// sound switch still rules. The GL tests run with SDL's dummy audio device.
TEST_F(NewRound, DropsTheArmedThrowAndStartsTheSoundAgain) {
    // Sound off first: the switch's global state ends as it started, on.
    for (const bool sound : {false, true}) {
        const Game::InsidesForTests in = game->insidesForTests();
        game->switches().sound = sound;
        in.controls.frameTime += 10.0;
        in.controls.clickThrow();
        ASSERT_TRUE(in.controls.throwArmed) << "sound " << sound;
        // The round ends once the last throw's wait is over.
        stepClock(2.0f * static_cast<float>(Controls::throwCooldownSeconds));
        game->react({WorldEvent{WorldEventKind::gameOver}});
        ASSERT_EQ(Mix_Playing(soundChannels::ambience), 0) << "game over left the ambience playing";

        // Enter on the game-over screen once it takes presses, in a frame the
        // main loop holds still.
        stepClock(static_cast<float>(GameOverScreen::settleSeconds) + 0.01f);
        in.pace.paused = true;
        game->onKey(GLFW_KEY_ENTER, GLFW_PRESS);
        game->playFrame(WindowReading::still(in.width, in.height));
        in.pace.paused = false;
        ASSERT_FALSE(in.roundOver) << "sound " << sound;
        EXPECT_EQ(Mix_Playing(soundChannels::ambience) != 0, sound) << "sound " << sound;
        stepClock(0.05f);
        game->playFrame(WindowReading::still(in.width, in.height));
        EXPECT_FALSE(in.world.spear().active) << "the throw armed at game over flew in the new round";
        // A press that played again (a pad's A throws too), or one right
        // after it, throws nothing.
        in.controls.clickThrow();
        EXPECT_FALSE(in.controls.throwArmed) << "sound " << sound;
    }
    SoundPlayer::stopAll();
}

// The picture of a new round's first frame, the world held still, after a
// round whose end left a message, a caption, a hit mark and a hurt on
// screen, or left none.
std::vector<unsigned char> firstPictureOfTheNextRound(Game& game, bool leftFeedback) {
    const Game::InsidesForTests in = game.insidesForTests();
    in.pace.paused = true;
    in.controls.frameTime += 10.0;
    const double now = in.controls.frameTime;
    if (leftFeedback) {
        game.say("a message of the last round");
        in.renderer->showCaption("[a caption of the last round]", now);
        in.renderer->showHit(now, true);
        in.renderer->showHurt(now, 0.1f);
    }
    game.react({WorldEvent{WorldEventKind::gameOver}});
    in.controls.frameTime += GameOverScreen::settleSeconds + 0.01;
    game.onKey(GLFW_KEY_ENTER, GLFW_PRESS);
    game.playFrame(WindowReading::still(in.width, in.height));
    EXPECT_FALSE(in.roundOver);
    in.controls.frameTime += 0.05;
    game.playFrame(WindowReading::still(in.width, in.height));
    std::vector<unsigned char> rgb(static_cast<std::size_t>(in.width) * static_cast<std::size_t>(in.height) * 3);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, in.width, in.height, GL_RGB, GL_UNSIGNED_BYTE, rgb.data());
    return rgb;
}

TEST_F(NewRound, StartsWithNothingOnScreenLeftFromTheLast) {
    testing::internal::CaptureStdout();
    const std::vector<unsigned char> clean = firstPictureOfTheNextRound(*game, false);
    const std::vector<unsigned char> after = firstPictureOfTheNextRound(*game, true);
    testing::internal::GetCapturedStdout();
    const auto differing = std::inner_product(clean.begin(), clean.end(), after.begin(), std::size_t{0}, std::plus<>(),
                                              std::not_equal_to<>());
    EXPECT_EQ(differing, 0u) << "of " << clean.size() << " colour bytes";
    SoundPlayer::stopAll();
}

}  // namespace
