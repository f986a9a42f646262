/*
 * Works out where the game's files live from two environment values, a base folder and the home.
 * The functions with parameters do the work and the ones without only feed them getenv results, so
 * the rules can be run on given values. Most paths go through gameFile, which adds the game's
 * folder and the file name to what baseFolder chose. The screenshot folder takes a longer way: it
 * reads user-dirs.dirs in the config folder and lets picturesFolder pick the pictures entry out of
 * its text. An empty path means that no folder is known.
 */
#include "files/UserFiles.h"

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>

namespace {

// getenv gives null for an unset variable; the null test must come before the first character is
// read.
bool isSet(const char* value) { return value != nullptr && value[0] != '\0'; }

// The XDG base directory rules ignore a relative base folder as invalid.
std::filesystem::path baseFolder(const char* base, const char* home, const char* underHome) {
    if (isSet(base) && std::filesystem::path(base).is_absolute()) return base;
    if (isSet(home)) return std::filesystem::path(home) / underHome;
    return {};
}

std::filesystem::path gameFile(const char* base, const char* home, const char* underHome, const char* name) {
    const std::filesystem::path folder = baseFolder(base, home, underHome);
    // The empty folder is passed on as it is: joined, it would become the relative path
    // mireholt/settings.ini, under whatever the working directory is.
    return folder.empty() ? folder : folder / "mireholt" / name;
}

// The value between the quotes, with the shell's backslash escapes undone.
std::optional<std::string> quoted(std::string_view value) {
    // The size test also turns away a lone quote, which is both the first and the last character.
    if (value.size() < 2 || value.front() != '"' || value.back() != '"') return std::nullopt;
    std::string text;
    for (std::size_t i = 1; i + 1 < value.size(); ++i) {
        // The bound keeps the skip from landing on the closing quote. For "a\"b" the backslash at
        // 2 moves i to 3, and the text becomes a"b; a bare quote in the middle gives nothing.
        if (value[i] == '\\' && i + 2 < value.size())
            ++i;
        else if (value[i] == '"')
            return std::nullopt;
        text += value[i];
    }
    return text;
}

std::string_view trimmed(std::string_view text) {
    const std::size_t start = text.find_first_not_of(" \t\r");
    if (start == std::string_view::npos) return {};
    // Some character is known to stay, so the search from the end cannot fail. The \r in the set
    // takes care of lines ending in \r\n.
    return text.substr(start, text.find_last_not_of(" \t\r") - start + 1);
}

}  // namespace

std::filesystem::path UserFiles::settingsPath(const char* configHome, const char* home) {
    return gameFile(configHome, home, ".config", "settings.ini");
}

// With no usable base and the home /home/a this is /home/a/.local/state/mireholt/state.ini.
std::filesystem::path UserFiles::statePath(const char* stateHome, const char* home) {
    return gameFile(stateHome, home, ".local/state", "state.ini");
}

std::filesystem::path UserFiles::recordsPath(const char* stateHome, const char* home) {
    return gameFile(stateHome, home, ".local/state", "records.ini");
}

std::filesystem::path UserFiles::gamepadMappingsPath(const char* configHome, const char* home) {
    return gameFile(configHome, home, ".config", "gamecontrollerdb.txt");
}

std::filesystem::path UserFiles::bindingsPath(const char* configHome, const char* home) {
    return gameFile(configHome, home, ".config", "controls.ini");
}

std::optional<std::filesystem::path> UserFiles::picturesFolder(std::string_view userDirs,
                                                               const std::filesystem::path& home) {
    constexpr std::string_view key = "XDG_PICTURES_DIR=";
    std::optional<std::filesystem::path> found;
    std::istringstream lines{std::string(userDirs)};
    for (std::string line; std::getline(lines, line);) {
        const std::string_view entry = trimmed(line);
        if (entry.substr(0, key.size()) != key) continue;
        const std::optional<std::string> value = quoted(trimmed(entry.substr(key.size())));
        // The last entry decides, as in a shell: even one that cannot be used clears what an
        // earlier line gave.
        found.reset();
        if (!value) continue;
        // The character after $HOME must be a slash or the end, so $HOMEWORK/x is not taken for a
        // folder in the home.
        if (value->rfind("$HOME", 0) == 0 && (value->size() == 5 || (*value)[5] == '/')) {
            if (home.empty()) continue;
            // Six characters drop "$HOME/" with its slash, since joining "/Pictures" would replace
            // the home. A bare "$HOME" has only five, and substr(6) would throw; min makes it an
            // empty rest.
            found = (home / value->substr(std::min<std::size_t>(value->size(), 6))).lexically_normal();
        } else if (!value->empty() && value->front() == '/') {
            found = std::filesystem::path(*value).lexically_normal();
        }
    }
    // The desktop points a folder it does without at the home itself.
    if (found && found->lexically_relative(home.lexically_normal()) == ".") return std::nullopt;
    return found;
}

std::filesystem::path UserFiles::screenshotFolder(const char* configHome, const char* home) {
    const std::filesystem::path config = baseFolder(configHome, home, ".config");
    // A path must not be built from a null pointer, so an unset home becomes an empty path.
    const std::filesystem::path homeFolder = isSet(home) ? std::filesystem::path(home) : std::filesystem::path();
    std::optional<std::filesystem::path> pictures;
    if (!config.empty()) {
        std::ifstream file(config / "user-dirs.dirs");
        std::stringstream text;
        // A file that did not open adds no characters: the text stays empty, no entry is found and
        // the usual Pictures folder is used.
        text << file.rdbuf();
        pictures = picturesFolder(text.str(), homeFolder);
    }
    // An absolute pictures entry is enough without a home; with neither, the result would be a
    // relative path.
    if (!pictures && homeFolder.empty()) return {};
    return pictures.value_or(homeFolder / "Pictures") / "mireholt";
}

std::filesystem::path UserFiles::settingsPath() {
    return settingsPath(std::getenv("XDG_CONFIG_HOME"), std::getenv("HOME"));
}

std::filesystem::path UserFiles::statePath() { return statePath(std::getenv("XDG_STATE_HOME"), std::getenv("HOME")); }

std::filesystem::path UserFiles::recordsPath() {
    return recordsPath(std::getenv("XDG_STATE_HOME"), std::getenv("HOME"));
}

std::filesystem::path UserFiles::gamepadMappingsPath() {
    return gamepadMappingsPath(std::getenv("XDG_CONFIG_HOME"), std::getenv("HOME"));
}

std::filesystem::path UserFiles::bindingsPath() {
    return bindingsPath(std::getenv("XDG_CONFIG_HOME"), std::getenv("HOME"));
}

std::filesystem::path UserFiles::screenshotFolder() {
    return screenshotFolder(std::getenv("XDG_CONFIG_HOME"), std::getenv("HOME"));
}
