#pragma once

#include "language/Translate.h"
#include "rules/Records.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

// A finished round as the game-over screen tells it: its own time and kills,
// the records as they stand after it, and the seed of its valley (none for
// the classic one).
struct RoundSummary {
    RoundResult round;
    Records records;
    RecordOutcome outcome;
    std::optional<std::uint32_t> valleySeed;
};

// What the game-over screen says, and the round in one line for the console.
namespace GameOverText {

constexpr const char* title = N_("GAME OVER");

// The round, its difficulty, that difficulty's records (marked where it beat
// them, or why it could not), the valley's seed when it has one, and the
// choices, a line each, under the title.
std::vector<std::string> screenLines(const RoundSummary& summary);
// How many of those lines, the last ones, are the choices.
constexpr std::size_t choiceLines = 2;
std::string consoleLine(double survivedSeconds, int kills, std::optional<std::uint32_t> valleySeed = std::nullopt);

}  // namespace GameOverText
