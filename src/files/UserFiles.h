#pragma once

#include <filesystem>
#include <optional>
#include <string_view>

// Where the player's settings and the game's remembered state live, after the
// XDG base directory rules: an unset or empty variable falls back to the
// folder under the home. Both paths are empty when neither is known.
class UserFiles {
public:
    static std::filesystem::path settingsPath(const char* configHome, const char* home);
    static std::filesystem::path statePath(const char* stateHome, const char* home);
    // Beside the state: the records are the game's, not the player's to edit.
    static std::filesystem::path recordsPath(const char* stateHome, const char* home);

    // Extra gamepad mappings the player may keep beside the settings.
    static std::filesystem::path gamepadMappingsPath(const char* configHome, const char* home);
    // The player's keys and buttons, beside the settings.
    static std::filesystem::path bindingsPath(const char* configHome, const char* home);

    // Screenshots go to a mireholt folder in the desktop's pictures folder:
    // XDG_PICTURES_DIR from user-dirs.dirs in the config folder, else
    // ~/Pictures. Empty when no home is known.
    static std::filesystem::path screenshotFolder(const char* configHome, const char* home);
    // XDG_PICTURES_DIR of a user-dirs.dirs text: a quoted "$HOME/..." or
    // absolute path. Nothing for any other form, or the home itself (which
    // the desktop uses for a folder it does not have).
    static std::optional<std::filesystem::path> picturesFolder(std::string_view userDirs,
                                                               const std::filesystem::path& home);

    // The same, from this process's environment.
    static std::filesystem::path settingsPath();
    static std::filesystem::path statePath();
    static std::filesystem::path recordsPath();
    static std::filesystem::path gamepadMappingsPath();
    static std::filesystem::path bindingsPath();
    static std::filesystem::path screenshotFolder();
};
