#pragma once

#include <string>

// How one round ended, as the records judge it.
struct RoundResult {
    double seconds = 0.0;
    int kills = 0;
    // God mode was on at some moment of the round.
    bool godModeUsed = false;
};

// What a round did to the records.
struct RecordOutcome {
    bool newBestTime = false;
    bool newMostKills = false;
    // False for a round played in god mode: it counts as played, nothing more.
    bool eligible = true;
};

// The best a player has done over every round: the longest survival, the
// most kills and the day each was set, and how many rounds were played.
// Only a strictly better result beats a record: a tie keeps the older date.
class Records {
public:
    // Counts the round and takes whatever it beat; `today` dates those.
    RecordOutcome add(const RoundResult& round, const std::string& today);

    double bestSeconds = 0.0;
    int mostKills = 0;
    int roundsPlayed = 0;
    // "YYYY-MM-DD"; empty until the record is first set.
    std::string bestSecondsDate;
    std::string mostKillsDate;

    bool operator==(const Records&) const = default;
};
