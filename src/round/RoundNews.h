#pragma once

#include "round/RoundSummary.h"
#include "rules/WorldEvent.h"
#include "sound/EffectCue.h"

#include <optional>
#include <vector>

// What one step of the round set off, for the shell to show and play.
struct RoundNews {
    WorldEvents events;
    // The EffectTable's cues for the events, heard from the player.
    std::vector<EffectCue> cues;
    // On the step the round ended; its record is kept already.
    std::optional<RoundSummary> ended;
};
