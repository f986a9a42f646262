#include "hud/GameOverText.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace {

// Whole seconds as "m:ss", dropped fractions not rounded up: the player did
// not survive the second they died in.
std::string minutesAndSeconds(double seconds) {
    const long whole = static_cast<long>(std::floor(std::max(seconds, 0.0)));
    char text[32];
    std::snprintf(text, sizeof text, "%ld:%02ld", whole / 60, whole % 60);
    return text;
}

std::string killCount(int kills) { return std::to_string(kills) + (kills == 1 ? " kill" : " kills"); }

// The words that bring the same valley back: its seed is the setting's value.
std::string valleyName(std::uint32_t seed) { return "valley " + std::to_string(seed); }

std::string marked(std::string line, bool beaten) { return beaten ? line + " - new best!" : line; }

}  // namespace

namespace GameOverText {

std::vector<std::string> screenLines(const RoundSummary& summary) {
    const RoundResult& round = summary.round;
    const RecordTally& records = summary.records.at(round.difficulty);
    std::vector<std::string> lines = {"Survived " + minutesAndSeconds(round.seconds) + ", " + killCount(round.kills),
                                      "Difficulty " + std::string(nameOf(round.difficulty))};
    lines.push_back(marked("Best time " + minutesAndSeconds(records.bestSeconds), summary.outcome.newBestTime));
    lines.push_back(marked("Most kills " + std::to_string(records.mostKills), summary.outcome.newMostKills));
    if (!summary.outcome.eligible) lines.push_back("God mode was on: no record this round");
    if (summary.valleySeed) lines.push_back(valleyName(*summary.valleySeed));
    // A blank line between what happened and what to do next.
    lines.push_back("");
    lines.push_back("Enter, Space or click: play again");
    lines.push_back("Escape: quit");
    return lines;
}

std::string consoleLine(double survivedSeconds, int kills, std::optional<std::uint32_t> valleySeed) {
    const std::string line = "Game over: survived " + minutesAndSeconds(survivedSeconds) + ", " + killCount(kills);
    return valleySeed ? line + ", " + valleyName(*valleySeed) : line;
}

}  // namespace GameOverText
