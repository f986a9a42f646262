#pragma once

#include <string>

// Looping ambient playback over SDL2_mixer. Never reports failure: without a
// file or an audio device the game simply stays silent.
class SoundPlayer {
public:
    // The ambient loop in the data folder, found as every other data file is.
    static std::string ambientSoundPath();

    // Starts `path` (Windows-style separators accepted) looping, replacing
    // whatever played before; returns at once.
    static void playLoop(const std::string& path);
    static void stopAll();

    // "Sounds\nature.wav" -> "Sounds/nature.wav".
    static std::string platformPath(const std::string& path);
};
