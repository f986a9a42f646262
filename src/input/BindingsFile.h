#pragma once

#include "input/Bindings.h"

#include <filesystem>
#include <ostream>
#include <string>
#include <string_view>

// controls.ini beside settings.ini: one "action = key" line per action the
// player has given a key of their own.
class BindingsFile {
public:
    // A missing file (or an empty path) gives the defaults, quietly, and is
    // not written; an unreadable one is reported and left alone.
    static Bindings load(const std::filesystem::path& path, std::ostream& errors);

    // A name that is not a key, or one the action cannot take, gives one line
    // naming the file, the line and the key, and the action keeps its
    // default. An input two lines give is the earlier line's: the later line
    // is reported. A key the action's own line gives is taken from an action
    // that only had it by default, which takes the other's old key.
    static Bindings parse(std::string_view text, const std::string& fileName, std::ostream& errors);

    // Writes the actions whose key differs from what `path` reads as now,
    // keeping the rest of the player's text. On failure one line naming the
    // file goes to `errors` and the result is false. Never throws.
    static bool save(const std::filesystem::path& path, const Bindings& bindings, std::ostream& errors);
};
