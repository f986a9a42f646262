#pragma once

#include <termios.h>

#include <optional>

// While it lives, a terminal on the standard input hands over each key as it
// is pressed, unechoed, where it would otherwise wait for a whole line; then
// the terminal is put back as it was. Without a terminal it does nothing.
class TerminalKeyMode {
public:
    TerminalKeyMode();
    ~TerminalKeyMode();
    TerminalKeyMode(const TerminalKeyMode&) = delete;
    TerminalKeyMode& operator=(const TerminalKeyMode&) = delete;

private:
    std::optional<termios> saved;
};
