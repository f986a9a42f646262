#include "gl/ShaderPreprocessor.h"

#include <algorithm>
#include <filesystem>
#include <iostream>
#include <memory>
#include <system_error>

namespace {

struct FileCloser {
    void operator()(std::FILE* file) const { std::fclose(file); }
};
using FileHandle = std::unique_ptr<std::FILE, FileCloser>;

constexpr const char* whitespace = " \t\n\r\v\f";

// The whitespace-separated word at or after `from`; `from` moves past it.
std::string nextWord(const std::string& text, std::size_t& from) {
    const std::size_t start = text.find_first_not_of(whitespace, from);
    if (start == std::string::npos) {
        from = text.size();
        return {};
    }
    const std::size_t end = std::min(text.find_first_of(whitespace, start), text.size());
    from = end;
    return text.substr(start, end - start);
}

std::string directoryOf(const std::string& path) {
    const std::size_t separator = path.find_last_of("/\\");
    return separator == std::string::npos ? std::string() : path.substr(0, separator + 1);
}

bool isQuoted(const std::string& word) { return word.size() >= 2 && word.front() == '"' && word.back() == '"'; }

// The same file reached through different relative paths must compare equal,
// or a cycle through "../" would only be caught by the depth limit.
std::string identityOf(const std::string& path) {
    std::error_code error;
    const std::filesystem::path canonical = std::filesystem::weakly_canonical(path, error);
    return error ? path : canonical.string();
}

}  // namespace

bool ShaderPreprocessor::run(bool partsOnly, const std::string& path) {
    return readFile(partsOnly, path) == Outcome::Done;
}

ShaderPreprocessor::Outcome ShaderPreprocessor::readFile(bool partsOnly, const std::string& path) {
    const FileHandle file(std::fopen(path.c_str(), "rt"));
    if (!file) return Outcome::CannotOpen;
    const std::string identity = identityOf(path);
    if (std::find(openFiles.begin(), openFiles.end(), identity) != openFiles.end()) {
        std::cerr << "Error! Shader file " << path << " includes itself\n";
        return Outcome::RunawayIncludes;
    }
    if (openFiles.size() > static_cast<std::size_t>(maxIncludeDepth)) {
        std::cerr << "Error! Shader file " << path << " is nested deeper than " << maxIncludeDepth << " includes\n";
        return Outcome::RunawayIncludes;
    }
    openFiles.push_back(identity);
    const Outcome outcome = readLines(file.get(), partsOnly, directoryOf(path));
    openFiles.pop_back();
    return outcome;
}

// Reads with the fixed 255-byte count, so a long line arrives in pieces;
// only a piece that starts a line may be a directive.
ShaderPreprocessor::Outcome ShaderPreprocessor::readLines(std::FILE* file, bool partsOnly,
                                                          const std::string& directory) {
    bool inPart = false;
    bool atLineStart = true;
    char buffer[256];
    while (std::fgets(buffer, 255, file)) {
        const std::string piece(buffer);
        const bool mayBeDirective = atLineStart;
        atLineStart = !piece.empty() && piece.back() == '\n';
        std::size_t cursor = 0;
        const std::string word = mayBeDirective ? nextWord(piece, cursor) : std::string();
        if (word == "#include") {
            if (include(nextWord(piece, cursor), directory) == Outcome::RunawayIncludes)
                return Outcome::RunawayIncludes;
        } else if (word == "#include_part") {
            inPart = true;
        } else if (word == "#definition_part") {
            inPart = false;
        } else if (!partsOnly || inPart) {
            lines.push_back(piece);
        }
    }
    return Outcome::Done;
}

// A name without its quotes, or a file that cannot be opened, adds nothing.
ShaderPreprocessor::Outcome ShaderPreprocessor::include(const std::string& name, const std::string& directory) {
    if (!isQuoted(name)) return Outcome::Done;
    return readFile(true, directory + name.substr(1, name.size() - 2));
}
