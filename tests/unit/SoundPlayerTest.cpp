#include "files/DataFolder.h"
#include "sound/SoundPlayer.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// The ambience is found through the data folder like the shaders and images,
// not relative to wherever the game happens to run.
TEST(SoundPlayer, AmbienceLivesInTheDataFolder) {
    EXPECT_EQ(SoundPlayer::ambientSoundPath(), "../mireholt/Sounds/nature.wav");
    DataFolder::setPrefix("../game data/");
    const std::string moved = SoundPlayer::ambientSoundPath();
    DataFolder::setPrefix(std::string("../") + DataFolder::usualName + "/");
    EXPECT_EQ(moved, "../game data/Sounds/nature.wav");
}

}  // namespace
