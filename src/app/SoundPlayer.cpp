#include "app/SoundPlayer.h"

#include "AssetManifest.h"
#include "render/DataFolder.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cstdlib>

namespace {

enum class DeviceState { Untried, Open, Unavailable };

DeviceState deviceState = DeviceState::Untried;
Mix_Chunk* loopingChunk = nullptr;
int loopingChannel = -1;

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
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    deviceState = DeviceState::Unavailable;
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
        // The mixer thread must stop before the process tears down.
        std::atexit(closeDevice);
    }
    return deviceState == DeviceState::Open;
}

}  // namespace

std::string SoundPlayer::ambientSoundPath() { return DataFolder::sounds() + assets::ambience.name; }

void SoundPlayer::playLoop(const std::string& path) {
    if (!ensureDevice()) {
        return;
    }
    releaseLoop();
    loopingChunk = Mix_LoadWAV(platformPath(path).c_str());
    if (loopingChunk == nullptr) {
        return;
    }
    loopingChannel = Mix_PlayChannel(-1, loopingChunk, -1);
}

void SoundPlayer::stopAll() {
    if (deviceState != DeviceState::Open) {
        return;
    }
    haltEverything();
}

std::string SoundPlayer::platformPath(const std::string& path) {
    std::string converted = path;
    std::replace(converted.begin(), converted.end(), '\\', '/');
    return converted;
}
