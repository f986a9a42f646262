#pragma once

#include "Mixer.h"

namespace recipes {

constexpr int ambienceSampleRate = 44100;
constexpr int ambienceSeconds = 24;

// Wind in the leaves with gusts, and a few distant bird calls, as one seamless loop.
Mixer natureAmbience();

}  // namespace recipes
