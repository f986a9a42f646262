#pragma once

#include "rules/Difficulty.h"
#include "rules/Valley.h"

// A round in which the player stands still from start to end, played by the
// rules alone, a step at a time: how long a valley lets an idle player live
// says how hard its hunt is.
class IdleRound {
public:
    // Seconds until the round ends; `longest` if it has not ended by then.
    static double seconds(const Valley& valley, Difficulty difficulty, double longest = 300.0);
};
