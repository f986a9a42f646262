// Prints the game's function-key switches for the end-to-end tests, one key a
// line, tab-separated: the key's name as xdotool sends it, then the lines the
// game writes for its first and its second press, worked out by the game's
// own toggle code from the flags a fresh game starts with.
#include "app/ToggleKeys.h"

#include <GLFW/glfw3.h>

#include <iostream>
#include <sstream>
#include <string>

namespace {

std::string pressReport(int key, Controls& controls) {
    std::ostringstream out;
    ToggleKeys::toggle(key, GLFW_PRESS, controls, out);
    std::string line = out.str();
    if (!line.empty() && line.back() == '\n') line.pop_back();
    return line;
}

}  // namespace

int main() {
    Controls controls;
    for (const Toggle& toggle : ToggleKeys::table()) {
        if (toggle.key < GLFW_KEY_F1 || toggle.key > GLFW_KEY_F25) {
            std::cerr << "key " << toggle.key << " is no function key\n";
            return 1;
        }
        const std::string first = pressReport(toggle.key, controls);
        const std::string second = pressReport(toggle.key, controls);
        std::cout << 'F' << toggle.key - GLFW_KEY_F1 + 1 << '\t' << first << '\t' << second << '\n';
    }
    return 0;
}
