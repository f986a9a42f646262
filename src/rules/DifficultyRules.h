#pragma once

#include "rules/Difficulty.h"

// What a difficulty changes in the hunt: how fast a fresh animal walks and
// how much health a touching one drains. Normal is the game as it always was.
struct DifficultyRules {
    float animalSpeed;
    float healthDrainPerSecond;

    static const DifficultyRules& of(Difficulty difficulty);
};
