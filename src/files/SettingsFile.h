#pragma once

#include "files/Settings.h"

#include <filesystem>
#include <ostream>
#include <string>
#include <string_view>

// The player's settings file: read at start-up, written with every key at its
// default when it is not there, and edited in place when the options change.
class SettingsFile {
public:
    // The settings in `path`, or the defaults for every key the file lacks or
    // gets wrong, with one line on `errors` for each wrong line (naming the
    // file, the line and the key). A missing file is created with the defaults;
    // an unreadable one is reported and left alone. Never fails.
    // An empty path (no home known) reads as nothing, quietly.
    static Settings load(const std::filesystem::path& path, std::ostream& errors);

    // The same rules on text already read; `fileName` names it in the messages.
    static Settings parse(std::string_view text, const std::string& fileName, std::ostream& errors);

    // Writes the keys whose value differs from what `path` reads as now,
    // keeping the rest of the player's text; a missing file starts as the
    // default text. On failure one line naming the file goes to `errors` and
    // the result is false. Never throws.
    static bool save(const std::filesystem::path& path, const Settings& settings, std::ostream& errors);

    // Every key at its default, each under a one-line comment.
    static std::string defaultText();
};
