#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <ostream>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

// Changes the values of a few keys in an ini text the player may have edited,
// leaving every other byte as it was.
class IniEdit {
public:
    using Values = std::vector<std::pair<std::string, std::string>>;

    // For each key, the value on the key's last line (the one the reader
    // keeps) is replaced; the spacing, an inline comment, the line's end and
    // every other line stay. A key the text lacks is added at its end (before
    // the first heading when there is one), after a newline when the text does
    // not end with one. Nothing when a value could not be read back as
    // written: a line break, a ';', spaces at its ends.
    static std::optional<std::string> withValues(std::string_view text, const Values& values);

    // Edits the file at `path` (or `textWhenMissing` when there is none) with
    // the values `changes` gives for its text, and writes it atomically when
    // there is a change. On failure one line naming the file goes to `errors`
    // and the result is false.
    using Changes = std::function<Values(std::string_view text)>;
    static bool rewrite(const std::filesystem::path& path, std::string_view textWhenMissing, const Changes& changes,
                        std::ostream& errors);
};
