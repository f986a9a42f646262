#pragma once

#include "files/RememberedSwitches.h"

#include <filesystem>
#include <ostream>
#include <string>
#include <string_view>

// The switches as the last game left them, kept in a file of the game's own.
class StateFile {
public:
    // The switches in `path`, or `start` for a key the file does not hold. A
    // missing file (the first run) gives `start` quietly; an empty, unreadable
    // or damaged one gives `start` whole, with one line on `notes`.
    // An empty path (no home known) reads as nothing, quietly.
    static RememberedSwitches load(const std::filesystem::path& path, const RememberedSwitches& start,
                                   std::ostream& notes);

    // The same rules on text already read; `fileName` names it in the note.
    static RememberedSwitches parse(std::string_view text, const std::string& fileName,
                                    const RememberedSwitches& start, std::ostream& notes);

    // Replaces the file whole (see AtomicFile); one line on `errors` when it
    // cannot, and false, quietly, for an empty path.
    static bool save(const std::filesystem::path& path, const RememberedSwitches& switches, std::ostream& errors);

    static std::string text(const RememberedSwitches& switches);
};
