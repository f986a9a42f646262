// libFuzzer target for the reader of the extra gamepad mappings file, which
// hands each line to GLFW's own mapping parser. Built and run by bench/fuzz,
// not by the default build; GLFW needs a display to start, so bench/fuzz runs
// it under Xvfb.
//
// Each input is written as a file and loaded; the mappings taken and the one
// line of complaint must agree with the lines there were.
#include "FuzzFile.h"
#include "files/IniReader.h"
#include "input/GamepadMappings.h"

#include <GLFW/glfw3.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <sstream>
#include <string>

namespace {

// Lines that are neither blank nor a # comment: each is a mapping or a fault.
int mappingLines(const std::string& text) {
    std::istringstream lines(text);
    int count = 0;
    for (std::string line; std::getline(lines, line);) {
        const std::size_t start = line.find_first_not_of(" \t\r");
        if (start != std::string::npos && line[start] != '#') ++count;
    }
    return count;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    if (glfwInit() != GLFW_TRUE) {
        std::fputs("fuzz_gamepad_mappings: GLFW did not start (no display?)\n", stderr);
        __builtin_trap();
    }
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::filesystem::path path = fuzz::folder() / "gamecontrollerdb.txt";
    fuzz::writeFile(path, data, size);
    std::ostringstream errors;
    const int taken = GamepadMappings::load(path, errors);
    const std::string said = errors.str();
    if (size > IniReader::largestFile) return 0;
    const int lines = mappingLines(std::string(reinterpret_cast<const char*>(data), size));
    if (taken < 0 || taken > lines) __builtin_trap();
    // One line of complaint exactly when some line was not taken.
    const bool complained = !said.empty();
    if (complained != (taken < lines)) __builtin_trap();
    if (complained && (std::count(said.begin(), said.end(), '\n') != 1 || said.back() != '\n')) __builtin_trap();
    return 0;
}
