#include "files/RecordsFile.h"

#include "files/AtomicFile.h"
#include "files/IniReader.h"

#include <array>
#include <charconv>
#include <ctime>
#include <system_error>

namespace {

// A date as the records write it: "YYYY-MM-DD", digits where digits go.
bool isDate(std::string_view value) {
    if (value.size() != 10 || value[4] != '-' || value[7] != '-') return false;
    for (std::size_t i : {0, 1, 2, 3, 5, 6, 8, 9}) {
        if (value[i] < '0' || value[i] > '9') return false;
    }
    return true;
}

// Takes one entry into `records`; false when its key or value is not one the
// file can hold.
bool take(Records& records, std::string_view name, std::string_view value) {
    if (name == "best_seconds") {
        const std::optional<double> seconds = IniReader::toDouble(value);
        if (!seconds || *seconds < 0.0) return false;
        records.bestSeconds = *seconds;
    } else if (name == "most_kills" || name == "rounds_played") {
        const std::optional<int> count = IniReader::toInt(value);
        if (!count || *count < 0) return false;
        (name == "most_kills" ? records.mostKills : records.roundsPlayed) = *count;
    } else if (name == "best_seconds_date" || name == "most_kills_date") {
        if (!value.empty() && !isDate(value)) return false;
        (name == "best_seconds_date" ? records.bestSecondsDate : records.mostKillsDate) = std::string(value);
    } else {
        return false;
    }
    return true;
}

// The damaged file goes aside whole, so nothing the player had is lost.
Records setAside(const std::filesystem::path& path, const std::string& fault, std::ostream& notes) {
    std::filesystem::path aside = path;
    aside += ".damaged";
    std::error_code error;
    std::filesystem::rename(path, aside, error);
    notes << "mireholt: " << fault << "; "
          << (error ? "it could not be kept aside (" + error.message() + ")" : "kept as " + aside.string())
          << ", the records start empty" << std::endl;
    return {};
}

}  // namespace

Records RecordsFile::load(const std::filesystem::path& path, std::ostream& notes) {
    if (path.empty()) return {};
    std::string text;
    std::string problem;
    switch (IniReader::load(path, text, problem)) {
    case IniReader::Load::missing:
        return {};
    case IniReader::Load::unreadable:
        notes << "mireholt: " << path.string() << ": cannot be read (" << problem << "); the records start empty"
              << std::endl;
        return {};
    case IniReader::Load::read:
        break;
    }
    std::string fault;
    const std::optional<Records> records = parse(text, path.string(), fault);
    return records ? *records : setAside(path, fault, notes);
}

std::optional<Records> RecordsFile::parse(std::string_view text, const std::string& fileName, std::string& fault) {
    Records records;
    bool anyKey = false;
    const auto entry = [&](std::string_view section, std::string_view name, std::string_view value, int line) {
        if (!fault.empty()) return;
        if (!section.empty() || !take(records, name, value)) {
            fault = fileName + ":" + std::to_string(line) + ": damaged (" + std::string(name) + " = " +
                    std::string(value) + ")";
        }
        anyKey = true;
    };
    const int badLine = IniReader::parse(text, entry);
    if (badLine > 0 && fault.empty()) {
        fault = fileName + ":" + std::to_string(badLine) + ": damaged (not a 'key = value' line)";
    }
    if (fault.empty() && !anyKey) fault = fileName + ": damaged (empty)";
    if (!fault.empty()) return std::nullopt;
    return records;
}

bool RecordsFile::save(const std::filesystem::path& path, const Records& records, std::ostream& errors) {
    return !path.empty() && AtomicFile::write(path, text(records), errors);
}

std::string RecordsFile::text(const Records& records) {
    // The shortest text that reads back as the same number: a fixed number of
    // decimals would write a huge time out in full, past the reader's longest
    // line, and read back another.
    std::array<char, 32> seconds;
    const auto written = std::to_chars(seconds.data(), seconds.data() + seconds.size(), records.bestSeconds);
    return "# The best rounds so far; rewritten at every game over.\n"
           "best_seconds = " +
           std::string(seconds.data(), written.ptr) + "\nbest_seconds_date = " + records.bestSecondsDate +
           "\nmost_kills = " + std::to_string(records.mostKills) + "\nmost_kills_date = " + records.mostKillsDate +
           "\nrounds_played = " + std::to_string(records.roundsPlayed) + "\n";
}

std::string RecordsFile::today() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    char text[16] = "";
    if (localtime_r(&now, &local) != nullptr) std::strftime(text, sizeof text, "%Y-%m-%d", &local);
    return text;
}
