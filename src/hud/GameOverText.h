#pragma once

#include "rules/Records.h"

#include <string>
#include <vector>

// A finished round as the game-over screen tells it: its own time and kills,
// and the records as they stand after it.
struct RoundSummary {
    RoundResult round;
    Records records;
    RecordOutcome outcome;
};

// What the game-over screen says, and the round in one line for the console.
namespace GameOverText {

constexpr const char* title = "GAME OVER";

// The round, its difficulty, that difficulty's records (marked where it
// beat them, or why it could not) and the choices, a line each, under the title.
std::vector<std::string> screenLines(const RoundSummary& summary);
std::string consoleLine(double survivedSeconds, int kills);

}  // namespace GameOverText
