#include "WholeGame.h"

#include "app/WindowReading.h"
#include "sound/SoundChannels.h"
#include "sound/SoundPlayer.h"

#include <SDL_mixer.h>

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

        // Enter on the game-over screen, in a frame the main loop holds still.
        in.pace.paused = true;
        game->onKey(GLFW_KEY_ENTER, GLFW_PRESS);
        game->playFrame(WindowReading::still(in.width, in.height));
        in.pace.paused = false;
        ASSERT_FALSE(in.roundOver) << "sound " << sound;
        EXPECT_EQ(Mix_Playing(soundChannels::ambience) != 0, sound) << "sound " << sound;
        stepClock(0.05f);
        game->playFrame(WindowReading::still(in.width, in.height));
        EXPECT_FALSE(in.world.spear.active) << "the throw armed at game over flew in the new round";
        // A press that played again (a pad's A throws too), or one right
        // after it, throws nothing.
        in.controls.clickThrow();
        EXPECT_FALSE(in.controls.throwArmed) << "sound " << sound;
    }
    SoundPlayer::stopAll();
}

}  // namespace
