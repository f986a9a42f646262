/*
 * Builds the paths of the player's files from two environment values, a base folder and the home.
 * The overloads with parameters hold the rules and never read the environment; those without pass
 * in what getenv returns.
 */
#include "app/UserFiles.h"

#include <cstdlib>

namespace {

// Null is tested first, so getenv's result for an unset variable can be passed straight in.
bool isSet(const char* value) { return value != nullptr && value[0] != '\0'; }

// The XDG base directory rules ignore a relative base folder as invalid.
std::filesystem::path gameFile(const char* base, const char* home, const char* underHome, const char* name) {
    std::filesystem::path folder;
    if (isSet(base) && std::filesystem::path(base).is_absolute()) {
        folder = base;
    } else if (isSet(home)) {
        // Also taken when the base is relative: with home /home/player, the settings land in
        // /home/player/.config/mireholt/settings.ini.
        folder = std::filesystem::path(home) / underHome;
    } else {
        // An empty path tells the caller there is no place for the file.
        return {};
    }
    return folder / "mireholt" / name;
}

}  // namespace

std::filesystem::path UserFiles::settingsPath(const char* configHome, const char* home) {
    return gameFile(configHome, home, ".config", "settings.ini");
}

std::filesystem::path UserFiles::statePath(const char* stateHome, const char* home) {
    return gameFile(stateHome, home, ".local/state", "state.ini");
}

std::filesystem::path UserFiles::recordsPath(const char* stateHome, const char* home) {
    return gameFile(stateHome, home, ".local/state", "records.ini");
}

std::filesystem::path UserFiles::settingsPath() {
    return settingsPath(std::getenv("XDG_CONFIG_HOME"), std::getenv("HOME"));
}

std::filesystem::path UserFiles::statePath() {
    return statePath(std::getenv("XDG_STATE_HOME"), std::getenv("HOME"));
}

std::filesystem::path UserFiles::recordsPath() {
    return recordsPath(std::getenv("XDG_STATE_HOME"), std::getenv("HOME"));
}
