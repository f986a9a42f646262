#pragma once

#include "sound/EffectCue.h"

#include <string>

// The ambient loop and the short effects over SDL2_mixer, each on a channel of
// its own (see SoundChannels.h). Never reports failure: without a file or an
// audio device that sound, or all of them, simply stays silent.
class SoundPlayer {
public:
    // The ambient loop and each effect in the data folder, found as every
    // other data file is.
    static std::string ambientSoundPath();
    static std::string effectPath(SoundEffect effect);

    // Starts `path` looping on the ambience's channel, replacing whatever loop
    // played before; returns at once.
    static void playLoop(const std::string& path);
    static void stopAll();

    // Reads every effect from the data folder, replacing any read before; one
    // missing or damaged stays silent. The first effect played reads them if
    // nothing did yet.
    static void loadEffects();
    // Starts the cue's effect on its channel from its place, cutting short
    // what that channel played; nothing while sound is off.
    static void play(const EffectCue& cue);

    // Held, the effects playing stop where they are and go on from there when
    // let go; the ambience plays on.
    static void holdEffects(bool held);

    // The sound switch: off stops everything at once and keeps effects
    // silent; on starts the ambience again from its beginning.
    static void setEnabled(bool on);
    // Loudness of the ambience and of the effects, each 0 (silent) to 1 (as
    // made).
    static void setVolumes(float ambience, float effects);
};
