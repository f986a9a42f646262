// libFuzzer target for the reader of the player's records, which takes
// whatever a text editor or a crash left. Built and run by bench/fuzz, not by
// the default build.
//
// Each input is read as text; records it takes must be sound, and must read
// back the same from the text the game would write for them.
#include "files/RecordsFile.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace {

void checkSound(const Records& records) {
    for (const Difficulty difficulty : {Difficulty::gentle, Difficulty::normal, Difficulty::hard}) {
        const RecordTally& tally = records.at(difficulty);
        if (!(tally.bestSeconds >= 0.0) || tally.mostKills < 0 || tally.roundsPlayed < 0) __builtin_trap();
        for (const std::string* date : {&tally.bestSecondsDate, &tally.mostKillsDate})
            if (!date->empty() && date->size() != 10) __builtin_trap();
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    std::string fault;
    const std::optional<Records> records = RecordsFile::parse(text, "records.ini", fault);
    // Exactly one of the two: records, or the fault that refused them.
    if (records.has_value() == !fault.empty()) __builtin_trap();
    if (!records) return 0;
    checkSound(*records);
    const std::string written = RecordsFile::text(*records);
    std::string again;
    const std::optional<Records> reread = RecordsFile::parse(written, "records.ini", again);
    if (!reread || RecordsFile::text(*reread) != written) __builtin_trap();
    return 0;
}
