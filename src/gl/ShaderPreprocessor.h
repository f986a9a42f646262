#pragma once

#include <cstdio>
#include <string>
#include <vector>

// The small line-based preprocessor every shader file of the game goes
// through: "#include" takes the marked part ("#include_part" up to
// "#definition_part") of another file, so declarations shared by several
// shaders are written once.
class ShaderPreprocessor {
public:
    // Includes deeper than this are taken for a runaway chain and refused.
    static constexpr int maxIncludeDepth = 32;

    explicit ShaderPreprocessor(std::vector<std::string>& lines) : lines(lines) {}

    // Appends the file's lines: every line but the directives, or with
    // `partsOnly` only those inside the marked parts. False when the file
    // cannot be opened or an include closes a cycle or nests too deep (said
    // on the error stream).
    bool run(bool partsOnly, const std::string& path);

private:
    enum class Outcome { Done, CannotOpen, RunawayIncludes };

    Outcome readFile(bool partsOnly, const std::string& path);
    Outcome readLines(std::FILE* file, bool partsOnly, const std::string& directory);
    Outcome include(const std::string& name, const std::string& directory);

    std::vector<std::string>& lines;
    std::vector<std::string> openFiles;
};
