#include "app/Game.h"

#include <GLFW/glfw3.h>

#include <gtest/gtest.h>

namespace {

// The render scale's key, as the player presses it.
void flipRenderScale(Game& game) {
    testing::internal::CaptureStdout();
    game.onKey(GLFW_KEY_F5, GLFW_PRESS);
    testing::internal::GetCapturedStdout();
}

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
    EXPECT_EQ(game.frameQuality().scale, 1.0f);
    runFrames(game, 0.05, 2.0);
    EXPECT_LT(game.frameQuality().scale, 1.0f) << "slow frames after it lower the scale";
}

TEST(GameScale, TheWholePictureHoldsWhateverTheFramesTake) {
    Settings fullScale;
    fullScale.automaticScale = false;
    Game game(fullScale);
    runFrames(game, 0.05, 3.0);
    EXPECT_EQ(game.frameQuality(), FrameQuality());
    flipRenderScale(game);
    runFrames(game, 0.05, 8.0);
    EXPECT_LT(game.frameQuality().scale, 1.0f);
    EXPECT_GT(game.frameQuality().detailStep, FrameQuality::fullDetail) << "detail goes once the scale is at its floor";
    flipRenderScale(game);
    game.adaptQuality(0.05);
    EXPECT_EQ(game.frameQuality(), (FrameQuality{1.0f, FrameQuality::fullDetail}))
        << "F5 back to full: the very next frame";
}

}  // namespace
