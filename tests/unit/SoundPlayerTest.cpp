#include "app/SoundPlayer.h"

#include <gtest/gtest.h>

namespace {

TEST(SoundPlayer, MapsWindowsSeparators) {
    EXPECT_EQ(SoundPlayer::platformPath(SoundPlayer::ambientSoundPath), "Sounds/nature.wav");
    EXPECT_EQ(SoundPlayer::platformPath("a\\b\\c.wav"), "a/b/c.wav");
    EXPECT_EQ(SoundPlayer::platformPath("Sounds/nature.wav"), "Sounds/nature.wav");
}

}  // namespace
