#include "files/DataFolder.h"
#include "sound/EffectSounds.h"
#include "sound/SoundChannels.h"
#include "sound/SoundPlayer.h"

#include <SDL.h>
#include <SDL_mixer.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <mutex>
#include <string>

namespace {

namespace fs = std::filesystem;

// What reached the device, summed per ear after the whole mix.
struct Ears {
    std::mutex lock;
    double left = 0.0;
    double right = 0.0;
};

void listen(void* data, Uint8* stream, int length) {
    Ears& ears = *static_cast<Ears*>(data);
    const Sint16* samples = reinterpret_cast<const Sint16*>(stream);
    const std::lock_guard<std::mutex> guard(ears.lock);
    for (int i = 0; i + 1 < length / 2; i += 2) {
        ears.left += static_cast<double>(samples[i]) * samples[i];
        ears.right += static_cast<double>(samples[i + 1]) * samples[i + 1];
    }
}

// Effects on SDL's dummy device, which plays into nothing at the pace of a
// real one; what it is given is heard through the mixer's post-mix hook. The
// tests run in the game folder, beside the real sounds.
class EffectPlayback : public ::testing::Test {
protected:
    void SetUp() override {
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        SoundPlayer::loadEffects();
        ASSERT_NE(Mix_QuerySpec(nullptr, nullptr, nullptr), 0) << "no audio device opened";
        SoundPlayer::stopAll();
        Mix_SetPostMix(listen, &ears);
    }
    void TearDown() override {
        Mix_SetPostMix(nullptr, nullptr);
        SoundPlayer::setEnabled(true);
        SoundPlayer::setVolumes(1.0f, 1.0f);
        SoundPlayer::stopAll();
    }

    // Plays `cue`, cutting short what its channel played as the game would,
    // and listens to its first `milliseconds`.
    std::pair<double, double> hear(const EffectCue& cue, Uint32 milliseconds = 300) {
        SoundPlayer::play(cue);
        {
            const std::lock_guard<std::mutex> guard(ears.lock);
            ears.left = ears.right = 0.0;
        }
        SDL_Delay(milliseconds);
        const std::lock_guard<std::mutex> guard(ears.lock);
        return {ears.left, ears.right};
    }

    static EffectCue growlFrom(int angle, int distance) {
        return {SoundEffect::growl, soundChannels::animalVoice(0), SoundPlace{angle, distance}};
    }

    Ears ears;
};

TEST_F(EffectPlayback, EveryEffectPlaysOnItsChannelBesideTheAmbience) {
    SoundPlayer::playLoop(SoundPlayer::ambientSoundPath());
    const EffectCue cues[] = {
        {SoundEffect::spearThrow, soundChannels::spearThrow, std::nullopt},
        {SoundEffect::hit, soundChannels::animalBody(0), SoundPlace{30, 40}},
        {SoundEffect::kill, soundChannels::animalBody(1), SoundPlace{200, 10}},
        {SoundEffect::growl, soundChannels::animalVoice(2), SoundPlace{90, 5}},
        {SoundEffect::hurt, soundChannels::player, std::nullopt},
        {SoundEffect::gameOver, soundChannels::gameOver, std::nullopt},
    };
    for (const EffectCue& cue : cues) {
        SoundPlayer::play(cue);
        EXPECT_EQ(Mix_Playing(cue.channel), 1) << "channel " << cue.channel;
    }
    EXPECT_EQ(Mix_Playing(soundChannels::ambience), 1);
    EXPECT_EQ(Mix_Playing(-1), 7);
}

// A growl from the right is louder in the right ear, one from the left in the
// left, and one far away is quieter; one without a place is even in both.
TEST_F(EffectPlayback, APlacedEffectComesFromItsSideAndFadesWithDistance) {
    const auto [rightLeft, rightRight] = hear(growlFrom(90, 0));
    EXPECT_GT(rightRight, 4.0 * rightLeft);
    const auto [leftLeft, leftRight] = hear(growlFrom(270, 0));
    EXPECT_GT(leftLeft, 4.0 * leftRight);
    const auto [farLeft, farRight] = hear(growlFrom(0, 200));
    const auto [nearLeft, nearRight] = hear(growlFrom(0, 0));
    EXPECT_GT(nearLeft + nearRight, 0.0);
    EXPECT_LT(farLeft + farRight, 0.25 * (nearLeft + nearRight));
    const auto [evenLeft, evenRight] = hear({SoundEffect::growl, soundChannels::animalVoice(0), std::nullopt});
    EXPECT_NEAR(evenLeft / evenRight, 1.0, 0.05) << "the position of the last growl stayed on the channel";
}

TEST_F(EffectPlayback, SoundOffSilencesEverythingUntilItIsOnAgain) {
    const EffectCue spear{SoundEffect::spearThrow, soundChannels::spearThrow, std::nullopt};
    SoundPlayer::playLoop(SoundPlayer::ambientSoundPath());
    SoundPlayer::play(spear);
    SoundPlayer::setEnabled(false);
    EXPECT_EQ(Mix_Playing(-1), 0);
    SoundPlayer::play(spear);
    EXPECT_EQ(Mix_Playing(-1), 0) << "an effect while sound is off";
    SoundPlayer::setEnabled(true);
    EXPECT_EQ(Mix_Playing(soundChannels::ambience), 1);
    SoundPlayer::play(spear);
    EXPECT_EQ(Mix_Playing(soundChannels::spearThrow), 1);
}

TEST_F(EffectPlayback, VolumesApplyToTheAmbienceAndTheEffectsApart) {
    SoundPlayer::setVolumes(0.5f, 0.25f);
    EXPECT_EQ(Mix_Volume(soundChannels::ambience, -1), MIX_MAX_VOLUME / 2);
    EXPECT_EQ(Mix_Volume(soundChannels::spearThrow, -1), MIX_MAX_VOLUME / 4);
    EXPECT_EQ(Mix_Volume(soundChannels::animalBody(3), -1), MIX_MAX_VOLUME / 4);
    SoundPlayer::setVolumes(1.0f, 0.0f);
    const auto [left, right] = hear(growlFrom(0, 0), 150);
    EXPECT_EQ(left + right, 0.0);
}

// A data folder with one effect cut short and the others missing: every
// effect is silent, nothing stops, and the real ones play again once read.
TEST_F(EffectPlayback, MissingAndDamagedEffectsStaySilent) {
    const fs::path folder = fs::temp_directory_path() / ("mireholt-effects-" + std::to_string(getpid()));
    fs::create_directories(folder / "Sounds");
    {
        std::ifstream whole(SoundPlayer::effectPath(SoundEffect::spearThrow), std::ios::binary);
        const std::string bytes((std::istreambuf_iterator<char>(whole)), std::istreambuf_iterator<char>());
        std::ofstream(folder / "Sounds" / "throw.wav", std::ios::binary) << bytes.substr(0, bytes.size() / 2);
    }
    DataFolder::setPrefix(folder.string() + "/");
    SoundPlayer::loadEffects();
    for (int effect = 0; effect < EffectSounds::count; ++effect) {
        SoundPlayer::play({static_cast<SoundEffect>(effect), soundChannels::player, std::nullopt});
    }
    EXPECT_EQ(Mix_Playing(-1), 0);
    DataFolder::setPrefix(std::string("../") + DataFolder::usualName + "/");
    fs::remove_all(folder);
    SoundPlayer::loadEffects();
    SoundPlayer::play({SoundEffect::spearThrow, soundChannels::spearThrow, std::nullopt});
    EXPECT_EQ(Mix_Playing(soundChannels::spearThrow), 1);
}

}  // namespace
