#pragma once

#include "rules/Records.h"

#include <filesystem>
#include <optional>
#include <ostream>
#include <string>
#include <string_view>

// The player's records, kept beside the remembered switches and rewritten
// whole at every game over, so a crash afterwards loses nothing.
class RecordsFile {
public:
    // The records in `path`. A missing file (no round finished yet) gives none,
    // quietly. A damaged one gives none and one line on `notes`, and is renamed
    // to "records.ini.damaged" with its bytes as they were, so the next save
    // does not destroy what the player might still mend. An unreadable one gives
    // none and one line. An empty path (no home known) reads as nothing.
    static Records load(const std::filesystem::path& path, std::ostream& notes);

    // The records in `text`; nothing, with the first fault in `fault`, when
    // any line is not one of the file's keys with a sound value.
    static std::optional<Records> parse(std::string_view text, const std::string& fileName, std::string& fault);

    // Replaces the file whole (see AtomicFile); one line on `errors` when it
    // cannot, and false, quietly, for an empty path.
    static bool save(const std::filesystem::path& path, const Records& records, std::ostream& errors);

    static std::string text(const Records& records);

    // The local date a record set now is written with.
    static std::string today();
};
