#pragma once

#include <ostream>

// The settings file's keys with what each means and its default, taken from
// the settings table, so that --help and the manual page list what the game
// reads and nothing else.
class SettingsHelp {
public:
    // One key a paragraph, its meaning beside it in a column, wrapped to fit
    // a terminal of 80 columns.
    static void printPlain(std::ostream& out);
    // One tagged paragraph a key in roff, for a manual page.
    static void printManual(std::ostream& out);
};
