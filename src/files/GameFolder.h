#pragma once

#include <filesystem>
#include <string>

// The game's data folder: the one holding Shader/, Textures/ and Sounds/. The
// game moves into it at start-up, whatever the folder is called and wherever
// it was started from.
class GameFolder {
public:
    // Finds the data folder, makes it the working directory and points
    // DataFolder at it. Without one the game stays where it is and reports the
    // first file it misses.
    static void enter();
    // The compiled catalogues: locale/ in the data folder, or share/locale
    // beside an installed share/mireholt; "locale" when no folder is found.
    static std::filesystem::path catalogues();

    // In this order: "mireholt" beside the working directory, the layout the
    // game has always run in; the executable's own folder, whatever its name;
    // <prefix>/share/mireholt for an installed <prefix>/bin/mireholt. Empty
    // when none of them holds a Shader/ folder.
    static std::filesystem::path find(const std::filesystem::path& workingDirectory,
                                      const std::filesystem::path& executable);

    // How the data is reached from inside `folder`: "../<its name>/", so that
    // messages name a missing file the same way wherever the game was started.
    static std::string prefixFrom(const std::filesystem::path& folder);
};
