/*
 * Counts the round first, then judges time and kills separately, so one round can set both
 * records; zero kills never beat the initial zero, leaving that date empty.
 */
#include "rules/Records.h"

RecordOutcome RecordTally::add(const RoundResult& round, const std::string& today) {
    ++roundsPlayed;
    RecordOutcome outcome;
    outcome.eligible = !round.godModeUsed;
    if (!outcome.eligible) return outcome;
    if (round.seconds > bestSeconds) {
        bestSeconds = round.seconds;
        bestSecondsDate = today;
        outcome.newBestTime = true;
    }
    if (round.kills > mostKills) {
        mostKills = round.kills;
        mostKillsDate = today;
        outcome.newMostKills = true;
    }
    return outcome;
}
