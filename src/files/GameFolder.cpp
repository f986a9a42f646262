/*
 * Locates the game's data from the working directory and the executable's real path, which
 * ownFolder reads afresh for both enter and catalogues. find turns these into candidates and
 * returns the first that holds a Shader folder. enter changes the working directory before it sets
 * the prefix, as the prefix is relative to the new one.
 */
#include "files/GameFolder.h"

#include "files/DataFolder.h"

#include <system_error>
#include <vector>

namespace fs = std::filesystem;

namespace {

bool holdsData(const fs::path& folder) {
    std::error_code error;
    return fs::is_directory(folder / "Shader", error);
}

}  // namespace

fs::path GameFolder::find(const fs::path& workingDirectory, const fs::path& executable) {
    std::vector<fs::path> candidates{workingDirectory / ".." / DataFolder::usualName};
    if (executable.has_parent_path()) {
        const fs::path beside = executable.parent_path();
        candidates.push_back(beside);
        candidates.push_back(beside / ".." / "share" / DataFolder::usualName);
    }
    for (const fs::path& candidate : candidates) {
        std::error_code error;
        // Fails on a path that does not exist, and otherwise resolves ".." and links, so the
        // folder ends in the real name prefixFrom needs.
        const fs::path folder = fs::canonical(candidate, error);
        if (!error && holdsData(folder)) {
            return folder;
        }
    }
    return {};
}

std::string GameFolder::prefixFrom(const fs::path& folder) { return "../" + folder.filename().string() + "/"; }

namespace {

fs::path ownFolder() {
    std::error_code error;
    const fs::path workingDirectory = fs::current_path(error);
    // The kernel's link names the real file, even when the game was started
    // through a symbolic link; empty when it cannot be read.
    const fs::path executable = fs::read_symlink("/proc/self/exe", error);
    return GameFolder::find(workingDirectory, executable);
}

}  // namespace

fs::path GameFolder::catalogues() {
    const fs::path folder = ownFolder();
    if (folder.empty()) return "locale";
    std::error_code error;
    const fs::path inside = folder / "locale";
    // An installed /usr/share/mireholt without a locale folder of its own gives /usr/share/locale.
    return fs::is_directory(inside, error) ? inside : folder.parent_path() / "locale";
}

void GameFolder::enter() {
    std::error_code error;
    const fs::path folder = ownFolder();
    if (folder.empty()) {
        return;
    }
    fs::current_path(folder, error);
    if (!error) {
        DataFolder::setPrefix(prefixFrom(folder));
    }
}
