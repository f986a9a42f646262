#pragma once

#include <optional>

// Each has its file and caption in EffectSounds.
enum class SoundEffect { spearThrow, hit, kill, growl, hurt, gameOver, count };

// Where a sound seems to come from, in the mixer's terms: `angleDegrees` 0
// ahead, 90 right, 180 behind, 270 left; `distance` 0 at the listener up to
// 255 at the edge of hearing.
struct SoundPlace {
    int angleDegrees = 0;
    int distance = 0;
};

// One effect to play now, on which channel, and from where; without a place
// it sounds in both ears alike. `heardFrom` is the bearing its caption names
// (see HeardSide): the place's own, or for the player's cry the animal's that
// hurt him; none for what happens at the player's hand or to the round.
struct EffectCue {
    SoundEffect effect;
    int channel;
    std::optional<SoundPlace> place;
    std::optional<int> heardFrom = std::nullopt;
};
