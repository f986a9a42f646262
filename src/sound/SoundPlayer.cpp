#include "sound/SoundPlayer.h"

#include "AssetManifest.h"
#include "files/DataFolder.h"
#include "sound/EffectSounds.h"
#include "sound/SoundChannels.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>
#include <cstring>

namespace {

enum class DeviceState { Untried, Open, Unavailable };

DeviceState deviceState = DeviceState::Untried;
Mix_Chunk* loopingChunk = nullptr;
int loopingChannel = -1;
bool enabled = true;
float ambienceVolume = 1.0f;
float effectsVolume = 1.0f;

std::array<Mix_Chunk*, EffectSounds::count> effectChunks{};
bool effectsLoaded = false;

void releaseEffects() {
    for (Mix_Chunk*& chunk : effectChunks) {
        if (chunk != nullptr) {
            Mix_FreeChunk(chunk);
            chunk = nullptr;
        }
    }
    effectsLoaded = false;
}

void releaseLoop() {
    if (loopingChannel >= 0) {
        Mix_HaltChannel(loopingChannel);
        loopingChannel = -1;
    }
    if (loopingChunk != nullptr) {
        Mix_FreeChunk(loopingChunk);
        loopingChunk = nullptr;
    }
}

void haltEverything() {
    Mix_HaltChannel(-1);
    releaseLoop();
}

void closeDevice() {
    haltEverything();
    releaseEffects();
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    deviceState = DeviceState::Unavailable;
}

int mixerVolume(float share) { return static_cast<int>(std::lround(std::clamp(share, 0.0f, 1.0f) * MIX_MAX_VOLUME)); }

void applyVolumes() {
    Mix_Volume(soundChannels::ambience, mixerVolume(ambienceVolume));
    for (int channel = 0; channel < soundChannels::count; ++channel) {
        if (channel != soundChannels::ambience) {
            Mix_Volume(channel, mixerVolume(effectsVolume));
        }
    }
}

// Opens the audio device on first use only. A machine without one fails once
// here, quickly, and every later call returns at once without retrying.
bool ensureDevice() {
    if (deviceState == DeviceState::Untried) {
        deviceState = DeviceState::Unavailable;
        // SDL would otherwise turn SIGINT and SIGTERM into events nobody polls.
        SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
        if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
            return false;
        }
        if (Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 2048) != 0) {
            SDL_QuitSubSystem(SDL_INIT_AUDIO);
            return false;
        }
        deviceState = DeviceState::Open;
        // Every channel is chosen by the game: the mixer picks none itself.
        Mix_AllocateChannels(soundChannels::count);
        Mix_ReserveChannels(soundChannels::count);
        applyVolumes();
        // The mixer thread must stop before the process tears down.
        std::atexit(closeDevice);
    }
    return deviceState == DeviceState::Open;
}

bool startsAsWave(SDL_RWops* file) {
    char header[12];
    return SDL_RWread(file, header, 1, sizeof header) == sizeof header && std::memcmp(header, "RIFF", 4) == 0 &&
           std::memcmp(header + 8, "WAVE", 4) == 0;
}

// SDL allocates a chunk's whole declared length before reading it: a few
// bytes claiming a data chunk of gigabytes would cost gigabytes.
bool chunksLieInside(SDL_RWops* file, Sint64 fileSize) {
    for (Sint64 offset = 12; offset + 8 <= fileSize;) {
        SDL_RWseek(file, offset + 4, RW_SEEK_SET);
        const Sint64 end = offset + 8 + SDL_ReadLE32(file);
        if (end > fileSize) {
            return false;
        }
        // Chunks start at even offsets.
        offset = end + (end & 1);
    }
    return true;
}

// Every sound is a WAV, whole, and only such a file goes to the mixer, which
// would otherwise try its music decoders on whatever lies under that name. A
// WAV cut short stays silent too: its data chunk claims more than is there.
bool isWholeWave(SDL_RWops* file) {
    const bool whole = startsAsWave(file) && chunksLieInside(file, SDL_RWsize(file));
    SDL_RWseek(file, 0, RW_SEEK_SET);
    return whole;
}

// SDL_mixer 2.6 leaves a file of 4 to 11 bytes open when it cannot tell its
// type: a descriptor lost at every F1. So the file is opened and closed here,
// whatever the mixer makes of it.
Mix_Chunk* loadWave(const std::string& path) {
    SDL_RWops* file = SDL_RWFromFile(path.c_str(), "rb");
    if (file == nullptr) {
        return nullptr;
    }
    Mix_Chunk* chunk = isWholeWave(file) ? Mix_LoadWAV_RW(file, 0) : nullptr;
    SDL_RWclose(file);
    return chunk;
}

}  // namespace

std::string SoundPlayer::ambientSoundPath() { return DataFolder::sounds() + assets::ambience.name; }

std::string SoundPlayer::effectPath(SoundEffect effect) {
    return DataFolder::sounds() + EffectSounds::of(effect).file->name;
}

void SoundPlayer::playLoop(const std::string& path) {
    if (!ensureDevice()) {
        return;
    }
    releaseLoop();
    loopingChunk = loadWave(path);
    if (loopingChunk == nullptr) {
        return;
    }
    loopingChannel = Mix_PlayChannel(soundChannels::ambience, loopingChunk, -1);
}

void SoundPlayer::stopAll() {
    if (deviceState != DeviceState::Open) {
        return;
    }
    haltEverything();
}

void SoundPlayer::loadEffects() {
    if (!ensureDevice()) {
        return;
    }
    releaseEffects();
    for (int effect = 0; effect < EffectSounds::count; ++effect) {
        effectChunks[effect] = loadWave(effectPath(static_cast<SoundEffect>(effect)));
    }
    effectsLoaded = true;
}

void SoundPlayer::play(const EffectCue& cue) {
    if (!enabled || !ensureDevice()) {
        return;
    }
    if (!effectsLoaded) {
        loadEffects();
    }
    Mix_Chunk* chunk = effectChunks[static_cast<int>(cue.effect)];
    if (chunk == nullptr) {
        return;
    }
    // The mixer forgets a channel's position when its sound ends, so it is
    // set between the halt and the start; angle and distance 0 clear it.
    const SoundPlace place = cue.place.value_or(SoundPlace{});
    Mix_HaltChannel(cue.channel);
    Mix_SetPosition(cue.channel, static_cast<Sint16>(place.angleDegrees), static_cast<Uint8>(place.distance));
    Mix_PlayChannel(cue.channel, chunk, 0);
}

void SoundPlayer::holdEffects(bool held) {
    if (deviceState != DeviceState::Open) {
        return;
    }
    for (int channel = 0; channel < soundChannels::count; ++channel) {
        if (channel == soundChannels::ambience) continue;
        if (held) {
            Mix_Pause(channel);
        } else {
            Mix_Resume(channel);
        }
    }
}

void SoundPlayer::setEnabled(bool on) {
    enabled = on;
    if (on) {
        playLoop(ambientSoundPath());
    } else {
        stopAll();
    }
}

void SoundPlayer::setVolumes(float ambience, float effects) {
    ambienceVolume = ambience;
    effectsVolume = effects;
    if (deviceState == DeviceState::Open) {
        applyVolumes();
    }
}
