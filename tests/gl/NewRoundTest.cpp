#include "WholeGame.h"

#include "app/WindowReading.h"
#include "sound/SoundChannels.h"
#include "sound/SoundPlayer.h"

#include <SDL_mixer.h>

namespace {

// A throw armed as the round ended, and the ambience that game over stopped:
// the next round starts with neither the stale throw nor silence, though the
// sound switch still rules. The GL tests run with SDL's dummy audio device.
TEST_F(WholeGameTest, ANewRoundDropsTheArmedThrowAndStartsTheSoundAgain) {
    // Sound off first: the switch's global state ends as it started, on.
    for (const bool sound : {false, true}) {
        const Game::InsidesForTests in = game->insidesForTests();
        game->switches().sound = sound;
        in.controls.frameTime += 10.0;
        in.controls.clickThrow();
        ASSERT_TRUE(in.controls.throwArmed) << "sound " << sound;
        // The round ends once the last throw's wait is over.
        game->stepClock(2.0f * static_cast<float>(Controls::throwCooldownSeconds));
        game->gameOver({});
        ASSERT_EQ(Mix_Playing(soundChannels::ambience), 0) << "game over left the ambience playing";

        game->startNewRound();
        EXPECT_EQ(Mix_Playing(soundChannels::ambience) != 0, sound) << "sound " << sound;
        game->stepClock(0.05f);
        game->renderFrame(WindowReading::still(in.width, in.height));
        EXPECT_FALSE(in.world.spear.active) << "the throw armed at game over flew in the new round";
        // A press that played again (a pad's A throws too), or one right
        // after it, throws nothing.
        in.controls.clickThrow();
        EXPECT_FALSE(in.controls.throwArmed) << "sound " << sound;
    }
    SoundPlayer::stopAll();
}

}  // namespace
