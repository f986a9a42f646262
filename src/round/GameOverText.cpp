#include "round/GameOverText.h"

#include "language/Translate.h"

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

std::string killCount(int kills) {
    return fill(trn("%s kill", "%s kills", static_cast<unsigned long>(std::max(kills, 0))), {std::to_string(kills)});
}

// The words that bring the same valley back: its seed is the setting's value.
std::string valleyName(std::uint32_t seed) { return fill(tr("valley %s"), {std::to_string(seed)}); }

std::string marked(std::string line, bool beaten) { return beaten ? line + tr(" - new best!") : line; }

}  // namespace

namespace GameOverText {

std::vector<std::string> screenLines(const RoundSummary& summary) {
    const RoundResult& round = summary.round;
    const RecordTally& records = summary.records.at(round.difficulty);
    std::vector<std::string> lines = {
        fill(tr("Survived %s, %s"), {minutesAndSeconds(round.seconds), killCount(round.kills)}),
        fill(tr("Difficulty %s"), {tr(nameOf(round.difficulty))})};
    lines.push_back(
        marked(fill(tr("Best time %s"), {minutesAndSeconds(records.bestSeconds)}), summary.outcome.newBestTime));
    lines.push_back(
        marked(fill(tr("Most kills %s"), {std::to_string(records.mostKills)}), summary.outcome.newMostKills));
    if (!summary.outcome.eligible) lines.push_back(tr("God mode was on: no record this round"));
    if (summary.valleySeed) lines.push_back(valleyName(*summary.valleySeed));
    // A blank line between what happened and what to do next.
    lines.push_back("");
    lines.push_back(tr("Enter, Space or click: play again"));
    lines.push_back(tr("Escape: quit"));
    return lines;
}

std::string consoleLine(double survivedSeconds, int kills, std::optional<std::uint32_t> valleySeed) {
    const std::string line =
        fill(tr("Game over: survived %s, %s"), {minutesAndSeconds(survivedSeconds), killCount(kills)});
    return valleySeed ? line + ", " + valleyName(*valleySeed) : line;
}

}  // namespace GameOverText
