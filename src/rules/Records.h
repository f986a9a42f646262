#pragma once

#include "rules/Difficulty.h"

#include <array>
#include <string>

// How one round ended, as the records judge it.
struct RoundResult {
    double seconds = 0.0;
    int kills = 0;
    // God mode was on at some moment of the round.
    bool godModeUsed = false;
    Difficulty difficulty = Difficulty::normal;
};

// What a round did to the records.
struct RecordOutcome {
    bool newBestTime = false;
    bool newMostKills = false;
    // False for a round played in god mode: it counts as played, nothing more.
    bool eligible = true;
};

// The best a player has done over every round of one difficulty: the longest
// survival, the most kills and the day each was set, and how many rounds
// were played. Only a strictly better result beats a record: a tie keeps the
// older date.
struct RecordTally {
    // Counts the round and takes whatever it beat; `today` dates those.
    RecordOutcome add(const RoundResult& round, const std::string& today);

    double bestSeconds = 0.0;
    int mostKills = 0;
    int roundsPlayed = 0;
    // "YYYY-MM-DD"; empty until the record is first set.
    std::string bestSecondsDate;
    std::string mostKillsDate;

    bool operator==(const RecordTally&) const = default;
};

// The records of each difficulty apart: a gentle round never beats a hard one.
class Records {
public:
    // Into the tally of the round's own difficulty.
    RecordOutcome add(const RoundResult& round, const std::string& today) {
        return at(round.difficulty).add(round, today);
    }

    RecordTally& at(Difficulty difficulty) { return tallies[static_cast<std::size_t>(difficulty)]; }
    const RecordTally& at(Difficulty difficulty) const { return tallies[static_cast<std::size_t>(difficulty)]; }

    bool operator==(const Records&) const = default;

private:
    std::array<RecordTally, difficultyNames.size()> tallies;
};
