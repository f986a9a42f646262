#pragma once

#include <filesystem>
#include <ostream>
#include <string_view>

// Replaces a file whole or not at all: the text goes to a temporary file in
// the same folder, which is then renamed over the old one, so a crash or a
// full disk never leaves half a file behind.
class AtomicFile {
public:
    // Creates the missing folders. On failure writes one line naming the file
    // to `errors`, leaves any old file as it was and returns false.
    static bool write(const std::filesystem::path& path, std::string_view text, std::ostream& errors);
};
