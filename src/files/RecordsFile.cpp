#include "files/RecordsFile.h"

#include "files/AtomicFile.h"
#include "files/IniReader.h"
#include "language/Translate.h"

#include <array>
#include <charconv>
#include <ctime>
#include <system_error>

namespace {

// A date as the records write it: "YYYY-MM-DD", digits where digits go.
bool isDate(std::string_view value) {
    // The length comes first, so the fixed positions below are inside the value.
    if (value.size() != 10 || value[4] != '-' || value[7] != '-') return false;
    for (std::size_t i : {0, 1, 2, 3, 5, 6, 8, 9}) {
        if (value[i] < '0' || value[i] > '9') return false;
    }
    return true;
}

// Takes one entry into `tally`; false when its key or value is not one the
// file can hold.
bool take(RecordTally& tally, std::string_view name, std::string_view value) {
    if (name == "best_seconds") {
        const std::optional<double> seconds = IniReader::toDouble(value);
        if (!seconds || *seconds < 0.0) return false;
        tally.bestSeconds = *seconds;
    } else if (name == "most_kills" || name == "rounds_played") {
        const std::optional<int> count = IniReader::toInt(value);
        if (!count || *count < 0) return false;
        (name == "most_kills" ? tally.mostKills : tally.roundsPlayed) = *count;
    } else if (name == "best_seconds_date" || name == "most_kills_date") {
        if (!value.empty() && !isDate(value)) return false;
        (name == "best_seconds_date" ? tally.bestSecondsDate : tally.mostKillsDate) = std::string(value);
    } else {
        return false;
    }
    return true;
}

// Normal's keys have no prefix, as in the files written before there were
// difficulties; the others' start with the difficulty's name and "_".
std::string prefixOf(Difficulty difficulty) {
    return difficulty == Difficulty::normal ? "" : std::string(nameOf(difficulty)) + "_";
}

bool take(Records& records, std::string_view name, std::string_view value) {
    for (std::size_t index = 0; index < difficultyNames.size(); ++index) {
        const auto difficulty = static_cast<Difficulty>(index);
        const std::string prefix = prefixOf(difficulty);
        if (!prefix.empty() && name.starts_with(prefix)) {
            return take(records.at(difficulty), name.substr(prefix.size()), value);
        }
    }
    return take(records.at(Difficulty::normal), name, value);
}

std::string tallyText(const RecordTally& tally, const std::string& prefix) {
    // The shortest text that reads back as the same number: a fixed number of
    // decimals would write a huge time out in full, past the reader's longest
    // line, and read back another.
    std::array<char, 32> seconds;
    const auto written = std::to_chars(seconds.data(), seconds.data() + seconds.size(), tally.bestSeconds);
    return prefix + "best_seconds = " + std::string(seconds.data(), written.ptr) + "\n" + prefix +
           "best_seconds_date = " + tally.bestSecondsDate + "\n" + prefix +
           "most_kills = " + std::to_string(tally.mostKills) + "\n" + prefix +
           "most_kills_date = " + tally.mostKillsDate + "\n" + prefix +
           "rounds_played = " + std::to_string(tally.roundsPlayed) + "\n";
}

// The damaged file goes aside whole, so nothing the player had is lost.
Records setAside(const std::filesystem::path& path, const std::string& fault, std::ostream& notes) {
    std::filesystem::path aside = path;
    aside += ".damaged";
    std::error_code error;
    std::filesystem::rename(path, aside, error);
    notes << "mireholt: " << fault << "; "
          << (error ? fill(tr("it could not be kept aside (%s)"), {error.message()})
                    : fill(tr("kept as %s"), {aside.string()}))
          << tr(", the records start empty") << std::endl;
    return {};
}

}  // namespace

Records RecordsFile::load(const std::filesystem::path& path, std::ostream& notes) {
    const std::optional<std::string> text = IniReader::readAtStart(path, notes, tr("the records start empty"));
    if (!text) return {};
    std::string fault;
    const std::optional<Records> records = parse(*text, path.string(), fault);
    return records ? *records : setAside(path, fault, notes);
}

std::optional<Records> RecordsFile::parse(std::string_view text, const std::string& fileName, std::string& fault) {
    Records records;
    bool anyKey = false;
    const auto entry = [&](std::string_view section, std::string_view name, std::string_view value, int line) {
        if (!fault.empty()) return;
        if (!section.empty() || !take(records, name, value)) {
            fault = fileName + ":" + std::to_string(line) + fill(tr(": damaged (%s = %s)"), {name, value});
        }
        anyKey = true;
    };
    const int badLine = IniReader::parse(text, entry);
    if (badLine > 0 && fault.empty()) {
        fault = fileName + ":" + std::to_string(badLine) + tr(": damaged (not a 'key = value' line)");
    }
    if (fault.empty() && !anyKey) fault = fileName + tr(": damaged (empty)");
    if (!fault.empty()) return std::nullopt;
    return records;
}

bool RecordsFile::save(const std::filesystem::path& path, const Records& records, std::ostream& errors) {
    return !path.empty() && AtomicFile::write(path, text(records), errors);
}

// Normal's keys always, the other difficulties' once a round was played at them.
std::string RecordsFile::text(const Records& records) {
    std::string text =
        "# The best rounds so far; rewritten at every game over.\n" + tallyText(records.at(Difficulty::normal), "");
    for (const Difficulty difficulty : {Difficulty::gentle, Difficulty::hard}) {
        const RecordTally& tally = records.at(difficulty);
        if (tally.roundsPlayed > 0) text += tallyText(tally, prefixOf(difficulty));
    }
    return text;
}

std::string RecordsFile::today() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    char text[16] = "";
    // When the local time cannot be worked out the text stays empty, which `take` accepts as a
    // missing date.
    if (localtime_r(&now, &local) != nullptr) std::strftime(text, sizeof text, "%Y-%m-%d", &local);
    return text;
}
