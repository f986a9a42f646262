// libFuzzer target for the shader source preprocessor, the one parser of text
// from outside the program. Built and run by bench/fuzz, not by the default build.
//
// An input is up to three files separated by 0xFF bytes, written as main.glsl,
// a.glsl and b.glsl into a folder of their own, so includes between them (and
// cycles, and includes of files that are not there) are all reachable. The
// first byte chooses whether main.glsl is read whole or by its parts only.
#include "gl/ShaderPreprocessor.h"

#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

const char* const fileNames[] = {"main.glsl", "a.glsl", "b.glsl"};
constexpr std::uint8_t separator = 0xFF;

const fs::path& folder() {
    static const fs::path path = [] {
        const fs::path made = fs::temp_directory_path() / ("mireholt-fuzz-" + std::to_string(getpid()));
        fs::create_directories(made);
        return made;
    }();
    return path;
}

void writeFile(const fs::path& path, const std::uint8_t* data, std::size_t size) {
    std::FILE* file = std::fopen(path.c_str(), "wb");
    if (file == nullptr) __builtin_trap();
    if (size > 0) std::fwrite(data, 1, size, file);
    std::fclose(file);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) return 0;
    const bool partsOnly = (data[0] & 1) != 0;
    std::size_t start = 1;
    for (const char* name : fileNames) {
        std::size_t end = start;
        while (end < size && data[end] != separator) ++end;
        writeFile(folder() / name, data + start, end - start);
        start = end < size ? end + 1 : size;
    }

    std::vector<std::string> lines;
    ShaderPreprocessor(lines).run(partsOnly, (folder() / fileNames[0]).string());
    // Every piece handed on is what one fgets of 255 bytes can give.
    for (const std::string& line : lines)
        if (line.size() > 254) __builtin_trap();
    return 0;
}
