#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <ostream>
#include <string>
#include <string_view>

// The game's own small ini files, read through inih with the number of the
// line each entry stands on, and the few kinds of values they hold.
class IniReader {
public:
    // One "name = value" entry; `section` is empty above the first heading.
    using Entry =
        std::function<void(std::string_view section, std::string_view name, std::string_view value, int line)>;

    enum class Load { read, missing, unreadable };

    // Reads a regular file of at most `largestFile` bytes into `text`; anything
    // else (a folder, a pipe that could block, a device) is unreadable, with
    // the reason in `problem`.
    static Load load(const std::filesystem::path& path, std::string& text, std::string& problem);

    // The text of a file the game reads at start, or nothing: quietly for an
    // empty path (no home known) or a missing file (`missing` set for it, when
    // given), and with a line on `errors` naming the file, the reason and
    // `instead` (what the game does without it) for one that cannot be read.
    static std::optional<std::string> readAtStart(const std::filesystem::path& path, std::ostream& errors,
                                                  std::string_view instead, bool* missing = nullptr);

    // Hands every entry of `text` to `entry`, a line cut at the parser's
    // longest line included (with `tooLong` set for it). Returns the number of
    // the first line that is neither an entry, a heading, a comment nor blank;
    // 0 when there is none.
    static int parse(std::string_view text, const Entry& entry, bool* tooLong = nullptr);

    // An entry's name as the player wrote it, with its heading when it has one.
    static void writeName(std::ostream& out, std::string_view section, std::string_view name);

    static std::optional<bool> toBool(std::string_view value);
    // The whole value must be the number: "800x" is not 800.
    static std::optional<int> toInt(std::string_view value);
    static std::optional<float> toFloat(std::string_view value);
    static std::optional<double> toDouble(std::string_view value);
    static std::string fromFloat(float value);

    static constexpr std::size_t largestFile = 64 * 1024;
    // The most of a line inih reads (its buffer less the line break and the
    // end); the rest of a longer line is dropped.
    static constexpr std::size_t longestLine = 198;
};
