#pragma once

#include "rules/WorldLayout.h"

// Which mixing channel plays what. Every channel is chosen by the game, none
// by the mixer, so an effect never takes the ambience's channel or another
// sound's; each animal has a voice and a body of its own, and a growl goes on
// under the thud of a hit.
namespace soundChannels {

inline constexpr int ambience = 0;
inline constexpr int spearThrow = 1;
inline constexpr int player = 2;
inline constexpr int gameOver = 3;
inline constexpr int firstAnimal = 4;
// Every animal of the world has channels of its own.
inline constexpr int animalsWithOwnChannels = scene::animalCount;
inline constexpr int count = firstAnimal + 2 * animalsWithOwnChannels;

constexpr int animalVoice(int animal) {
    const int slot = ((animal % animalsWithOwnChannels) + animalsWithOwnChannels) % animalsWithOwnChannels;
    return firstAnimal + 2 * slot;
}

constexpr int animalBody(int animal) { return animalVoice(animal) + 1; }

}  // namespace soundChannels
