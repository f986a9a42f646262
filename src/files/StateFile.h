#pragma once

#include "files/Switches.h"

#include <filesystem>
#include <ostream>
#include <span>
#include <string>
#include <string_view>

// The switches as the last game left them, kept in a file of the game's own:
// the `kept` ones, each under its key.
class StateFile {
public:
    // The switches in `path`, or `start` for a key the file does not hold. A
    // missing file (the first run) gives `start` quietly; an empty, unreadable
    // or damaged one gives `start` whole, with one line on `notes`.
    // An empty path (no home known) reads as nothing, quietly. Keys an earlier
    // game kept here and the settings file holds now are passed over.
    static Switches load(const std::filesystem::path& path, std::span<const KeptSwitch> kept, const Switches& start,
                         std::ostream& notes);

    // The same rules on text already read; `fileName` names it in the note.
    static Switches parse(std::string_view text, const std::string& fileName, std::span<const KeptSwitch> kept,
                          const Switches& start, std::ostream& notes);

    // Replaces the file whole (see AtomicFile); one line on `errors` when it
    // cannot, and false, quietly, for an empty path.
    static bool save(const std::filesystem::path& path, std::span<const KeptSwitch> kept, const Switches& switches,
                     std::ostream& errors);

    static std::string text(std::span<const KeptSwitch> kept, const Switches& switches);
};
