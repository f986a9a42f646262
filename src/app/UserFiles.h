#pragma once

#include <filesystem>

// Where the player's settings and the game's remembered state live, after the
// XDG base directory rules: an unset or empty variable falls back to the
// folder under the home. Both paths are empty when neither is known.
class UserFiles {
public:
    static std::filesystem::path settingsPath(const char* configHome, const char* home);
    static std::filesystem::path statePath(const char* stateHome, const char* home);
    // Beside the state: the records are the game's, not the player's to edit.
    static std::filesystem::path recordsPath(const char* stateHome, const char* home);

    // The same, from this process's environment.
    static std::filesystem::path settingsPath();
    static std::filesystem::path statePath();
    static std::filesystem::path recordsPath();
};
