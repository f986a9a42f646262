#pragma once

#include "rules/Records.h"

#include <cstdint>
#include <optional>

// A finished round as the game-over screen tells it: its own time and kills,
// the records as they stand after it, and the seed of its valley (none for
// the classic one).
struct RoundSummary {
    RoundResult round;
    Records records;
    RecordOutcome outcome;
    std::optional<std::uint32_t> valleySeed;
};
