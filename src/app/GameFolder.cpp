/*
 * Moves the process into the executable's folder when the data is out of reach; file-system errors
 * land in an error_code instead of being thrown.
 */
#include "app/GameFolder.h"

#include <system_error>

namespace fs = std::filesystem;

bool GameFolder::dataReachableFrom(const fs::path& directory) {
    std::error_code error;
    return fs::is_directory(directory / "../mireholt/Shader", error);
}

void GameFolder::enter() {
    std::error_code error;
    if (dataReachableFrom(fs::current_path(error))) {
        return;
    }
    // Linux's link to the running executable; if it cannot be read, the directory stays as it was.
    const fs::path executable = fs::read_symlink("/proc/self/exe", error);
    if (!error) {
        fs::current_path(executable.parent_path(), error);
    }
}
