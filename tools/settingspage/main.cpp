// Writes the manual page with its SETTINGS section made from the settings
// table: every line of the page's template as it is, and the table's rows in
// place of the one line that asks for them.
#include "files/SettingsHelp.h"

#include <fstream>
#include <iostream>
#include <string>

int main(int argc, char** argv) {
    if (argc != 3) {
        std::cerr << "usage: mireholt_settings_page TEMPLATE OUTPUT\n";
        return 2;
    }
    std::ifstream page(argv[1]);
    std::ofstream out(argv[2]);
    if (!page || !out) {
        std::cerr << "mireholt_settings_page: cannot read " << argv[1] << " or write " << argv[2] << "\n";
        return 1;
    }
    const std::string marker = ".\\\" The settings table's rows go here.";
    bool placed = false;
    for (std::string line; std::getline(page, line);) {
        if (line == marker) {
            SettingsHelp::printManual(out);
            placed = true;
        } else {
            out << line << "\n";
        }
    }
    if (!placed) {
        std::cerr << "mireholt_settings_page: " << argv[1] << " has no line '" << marker << "'\n";
        return 1;
    }
    return out ? 0 : 1;
}
