/*
 * Writes a text beside its destination and renames it into place, each failing step ending in
 * fail, which prints the reason and returns the false that write hands on.
 */
#include "files/AtomicFile.h"
#include "language/Translate.h"

#include <unistd.h>

#include <cstdio>
#include <cstring>
#include <fstream>
#include <string>
#include <system_error>

namespace {

bool fail(const std::filesystem::path& path, const std::string& why, std::ostream& errors) {
    errors << "mireholt: " << fill(tr("could not write %s: %s"), {path.string(), why}) << std::endl;
    return false;
}

}  // namespace

bool AtomicFile::write(const std::filesystem::path& path, std::string_view text, std::ostream& errors) {
    std::error_code error;
    std::filesystem::create_directories(path.parent_path(), error);
    if (error) {
        return fail(path, error.message(), errors);
    }
    // Named after the process, so two games ending at once do not share one.
    std::filesystem::path temporary = path;
    // Appended to the name itself, so the file stays in the same folder: "a.ini" in process 42
    // becomes "a.ini.tmp-42".
    temporary += ".tmp-" + std::to_string(getpid());
    {
        std::ofstream file(temporary, std::ios::binary | std::ios::trunc);
        file.write(text.data(), static_cast<std::streamsize>(text.size()));
        // Closing flushes what is still buffered, so a full disk shows in the stream's state
        // before the test below.
        file.close();
        if (!file) {
            const std::string why = std::strerror(errno);
            std::filesystem::remove(temporary, error);
            return fail(path, why, errors);
        }
    }
    std::filesystem::rename(temporary, path, error);
    if (error) {
        // A second error code, so the removal does not overwrite the rename's reason.
        std::error_code ignored;
        std::filesystem::remove(temporary, ignored);
        return fail(path, error.message(), errors);
    }
    return true;
}
