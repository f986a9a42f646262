#include "sound/SoundPlayer.h"

#include <SDL_mixer.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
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
        SoundPlayer::playLoop(SoundPlayer::ambientSoundPath());
        ASSERT_NE(Mix_QuerySpec(nullptr, nullptr, nullptr), 0) << "no audio device opened";
        ASSERT_EQ(Mix_Playing(-1), 1) << "the game's own ambience did not start";
        fs::create_directories(folder);
    }
    void TearDown() override {
        SoundPlayer::stopAll();
        fs::remove_all(folder);
    }

    // The game's own ambience cut after `length` bytes, its header unchanged.
    std::string cutAmbience(std::size_t length) const {
        std::ifstream whole(SoundPlayer::ambientSoundPath(), std::ios::binary);
        const std::string bytes((std::istreambuf_iterator<char>(whole)), std::istreambuf_iterator<char>());
        const fs::path path = folder / ("cut-" + std::to_string(length) + ".wav");
        std::ofstream(path, std::ios::binary) << bytes.substr(0, length);
        return path.string();
    }

    const fs::path folder = fs::temp_directory_path() / ("mireholt-sounds-" + std::to_string(getpid()));
};

// Damaged files under the ambience's name. The first two were found by
// bench/fuzz: a few bytes whose type the mixer cannot tell (it left the file
// open), and 57 bytes of WAV whose data chunk claims 3.4 GB (allocated
// whole before reading). Each plays nothing and, started again and again
// (F1), keeps no file open; the ambience still plays afterwards.
TEST_F(SoundFile, DamagedFilesStaySilentAndKeepNothingOpen) {
    const std::string damaged[] = {
        MIREHOLT_FIXTURE_DIR "/sound/unrecognised-4-bytes",
        MIREHOLT_FIXTURE_DIR "/sound/data-claims-3-gigabytes.wav",
        cutAmbience(100000),
        cutAmbience(44),
        cutAmbience(11),
    };
    for (const std::string& path : damaged) {
        const long before = openDescriptors();
        for (int toggle = 0; toggle < 20; ++toggle) {
            SoundPlayer::playLoop(path);
            EXPECT_EQ(Mix_Playing(-1), 0) << path;
        }
        EXPECT_EQ(openDescriptors(), before) << path;
    }
    SoundPlayer::playLoop(SoundPlayer::ambientSoundPath());
    EXPECT_EQ(Mix_Playing(-1), 1);
}

}  // namespace
