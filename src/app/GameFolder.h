#pragma once

#include <filesystem>

// The game finds its data through paths relative to the working directory
// ("../mireholt/Shader/"); started from elsewhere it moves into its own folder.
class GameFolder {
public:
    // Changes into the executable's folder unless the data is reachable from
    // the current directory already.
    static void enter();

    static bool dataReachableFrom(const std::filesystem::path& directory);
};
