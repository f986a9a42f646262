#pragma once

#include "language/Translate.h"
#include "round/RoundSummary.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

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
