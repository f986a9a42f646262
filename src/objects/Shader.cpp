#include "objects/Shader.h"

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <iostream>
#include <memory>
#include <system_error>

namespace {

enum class Outcome { Done, CannotOpen, RunawayIncludes };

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

bool isQuoted(const std::string& word) {
    return word.size() >= 2 && word.front() == '"' && word.back() == '"';
}

// The same file reached through different relative paths must compare equal,
// or a cycle through "../" would only be caught by the depth limit.
std::string identityOf(const std::string& path) {
    std::error_code error;
    const std::filesystem::path canonical = std::filesystem::weakly_canonical(path, error);
    return error ? path : canonical.string();
}

class Preprocessor {
public:
    explicit Preprocessor(std::vector<std::string>& lines) : lines(lines) {}

    Outcome run(bool partsOnly, const std::string& path) {
        const FileHandle file(std::fopen(path.c_str(), "rt"));
        if (!file) return Outcome::CannotOpen;
        const std::string identity = identityOf(path);
        if (std::find(openFiles.begin(), openFiles.end(), identity) != openFiles.end()) {
            std::cerr << "Error! Shader file " << path << " includes itself\n";
            return Outcome::RunawayIncludes;
        }
        if (openFiles.size() > static_cast<std::size_t>(Shader::maxIncludeDepth)) {
            std::cerr << "Error! Shader file " << path << " is nested deeper than "
                      << Shader::maxIncludeDepth << " includes\n";
            return Outcome::RunawayIncludes;
        }
        openFiles.push_back(identity);
        const Outcome outcome = readLines(file.get(), partsOnly, directoryOf(path));
        openFiles.pop_back();
        return outcome;
    }

private:
    // Reads with the fixed 255-byte count, so a long line arrives in pieces;
    // only a piece that starts a line may be a directive.
    Outcome readLines(std::FILE* file, bool partsOnly, const std::string& directory) {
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
    Outcome include(const std::string& name, const std::string& directory) {
        if (!isQuoted(name)) return Outcome::Done;
        return run(true, directory + name.substr(1, name.size() - 2));
    }

    std::vector<std::string>& lines;
    std::vector<std::string> openFiles;
};

void reportCompileFailure(GLuint shader, const std::string& path) {
    char log[1024] = "";
    glGetShaderInfoLog(shader, sizeof log, nullptr, log);
    std::cerr << "Error! Shader file " + path + " wasn't compiled! The compiler returned:\n\n" +
                     log + "\n";
}

}  // namespace

Shader::~Shader() {
    if (id != 0) glDeleteShader(id);
}

bool Shader::preprocess(bool partsOnly, std::vector<std::string>& lines, const std::string& path) {
    return Preprocessor(lines).run(partsOnly, path) == Outcome::Done;
}

bool Shader::load(GLenum stage, const std::string& path) {
    std::vector<std::string> lines;
    if (!preprocess(false, lines, path)) return false;

    std::vector<const char*> sources;
    sources.reserve(lines.size());
    for (const std::string& line : lines) sources.push_back(line.c_str());
    // The driver refuses a null array even when the count says it reads nothing.
    static const char* const noSource[] = {""};

    if (id != 0) glDeleteShader(id);
    id = glCreateShader(stage);
    glShaderSource(id, static_cast<GLsizei>(sources.size()),
                   sources.empty() ? noSource : sources.data(), nullptr);
    glCompileShader(id);

    GLint compiled = GL_FALSE;
    glGetShaderiv(id, GL_COMPILE_STATUS, &compiled);
    loaded = compiled != GL_FALSE;
    if (!loaded) {
        reportCompileFailure(id, path);
        return false;
    }
    type = stage;
    return true;
}
