#include "app/Game.h"

#include <gtest/gtest.h>

namespace {

// Frames of `seconds` each for `total` seconds of the game's clock.
void runFrames(Game& game, double seconds, double total) {
    for (double spent = 0.0; spent < total; spent += seconds) game.adaptQuality(seconds);
}

// A start-up of five seconds is the first frame's time: counted, it would make
// the quick frames after it look slow and lower the scale for nothing.
TEST(GameScale, TheFirstFrameIsNotCounted) {
    Game game;
    game.adaptQuality(5.0);
    runFrames(game, 0.005, 0.6);
    EXPECT_EQ(game.insidesForTests().quality.scale, 1.0f);
    runFrames(game, 0.05, 2.0);
    EXPECT_LT(game.insidesForTests().quality.scale, 1.0f) << "slow frames after it lower the scale";
}

TEST(GameScale, TheWholePictureHoldsWhateverTheFramesTake) {
    Game game;
    game.switches().automaticScale = false;
    runFrames(game, 0.05, 3.0);
    EXPECT_EQ(game.insidesForTests().quality, FrameQuality());
    game.switches().automaticScale = true;
    runFrames(game, 0.05, 8.0);
    EXPECT_LT(game.insidesForTests().quality.scale, 1.0f);
    EXPECT_GT(game.insidesForTests().quality.detailStep, FrameQuality::fullDetail)
        << "detail goes once the scale is at its floor";
    game.switches().automaticScale = false;
    game.adaptQuality(0.05);
    EXPECT_EQ(game.insidesForTests().quality, (FrameQuality{1.0f, FrameQuality::fullDetail}))
        << "F5 back to full: the very next frame";
}

}  // namespace
