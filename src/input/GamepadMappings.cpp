/*
 * Feeds a file's lines to GLFW one at a time, so a bad line can be counted and located while the
 * good ones still take effect, then reports the bad ones in a single message.
 */
#include "input/GamepadMappings.h"

#include "files/IniReader.h"
#include "language/Translate.h"

#include <GLFW/glfw3.h>

#include <sstream>
#include <string>

namespace {

bool blankOrComment(const std::string& line) {
    const std::size_t start = line.find_first_not_of(" \t\r");
    return start == std::string::npos || line[start] == '#';
}

// GLFW passes over a line that does not start like a mapping without a word,
// and says when it cannot read one that does.
bool taken(const std::string& line) {
    // Clears an error left from earlier, so the check after the update sees only this line's.
    glfwGetError(nullptr);
    if (glfwUpdateGamepadMappings(line.c_str()) != GLFW_TRUE) return false;
    if (glfwGetError(nullptr) != GLFW_NO_ERROR) return false;
    // GLFW also answers GLFW_TRUE for a line it skipped, so the first character must be a hex
    // digit; an indented mapping therefore counts as bad.
    return line.find_first_of("0123456789abcdefABCDEF") == 0;
}

}  // namespace

int GamepadMappings::load(const std::filesystem::path& path, std::ostream& errors) {
    const std::optional<std::string> text = IniReader::readAtStart(path, errors, tr("no extra gamepad mappings"));
    if (!text) return 0;
    std::istringstream lines(*text);
    int number = 0;
    int firstBad = 0;
    int bad = 0;
    int good = 0;
    for (std::string line; std::getline(lines, line);) {
        ++number;
        if (blankOrComment(line)) continue;
        if (taken(line)) {
            ++good;
        } else if (++bad == 1) {
            firstBad = number;
        }
    }
    if (bad > 0) {
        errors << "mireholt: " << path.string() << ":" << firstBad
               << fill(trn(": not a gamepad mapping (%s such line ignored)",
                           ": not a gamepad mapping (%s such lines ignored)", static_cast<unsigned long>(bad)),
                       {std::to_string(bad)})
               << std::endl;
    }
    return good;
}
