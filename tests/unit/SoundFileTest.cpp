#include "app/SoundPlayer.h"

#include <SDL_mixer.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

namespace {

namespace fs = std::filesystem;

long openDescriptors() {
    long count = 0;
    for ([[maybe_unused]] const auto& entry : fs::directory_iterator("/proc/self/fd")) ++count;
    return count;
}

// The player on SDL's dummy device, which plays into nothing at the pace of a
// real one; the tests run in the game folder, beside the real ambience.
class SoundFile : public ::testing::Test {
protected:
    void SetUp() override {
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        SoundPlayer::playLoop(SoundPlayer::ambientSoundPath);
        ASSERT_NE(Mix_QuerySpec(nullptr, nullptr, nullptr), 0) << "no audio device opened";
        ASSERT_EQ(Mix_Playing(-1), 1) << "the game's own ambience did not start";
    }
    void TearDown() override { SoundPlayer::stopAll(); }
};

// A damaged file under the ambience's name, found by bench/fuzz: a few bytes
// whose type the mixer cannot tell. It plays nothing and, started again and
// again (F1), keeps no file open.
TEST_F(SoundFile, UnrecognisedShortFileIsRefusedAndClosed) {
    const std::string damaged = MIREHOLT_FIXTURE_DIR "/sound/unrecognised-4-bytes";
    const long before = openDescriptors();
    for (int toggle = 0; toggle < 20; ++toggle) {
        SoundPlayer::playLoop(damaged);
        EXPECT_EQ(Mix_Playing(-1), 0);
    }
    EXPECT_EQ(openDescriptors(), before);
    SoundPlayer::playLoop(SoundPlayer::ambientSoundPath);
    EXPECT_EQ(Mix_Playing(-1), 1);
}

}  // namespace
