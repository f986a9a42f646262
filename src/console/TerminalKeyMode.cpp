/*
 * Puts the terminal into single-key reading on construction and restores it on destruction.
 */
#include "console/TerminalKeyMode.h"

#include <unistd.h>

TerminalKeyMode::TerminalKeyMode() {
    termios current{};
    // Returning here leaves saved empty, so the destructor changes nothing.
    if (!isatty(STDIN_FILENO) || tcgetattr(STDIN_FILENO, &current) != 0) return;
    saved = current;
    current.c_lflag &= ~static_cast<tcflag_t>(ICANON | ECHO);
    current.c_cc[VMIN] = 1;
    current.c_cc[VTIME] = 0;
    tcsetattr(STDIN_FILENO, TCSANOW, &current);
}

TerminalKeyMode::~TerminalKeyMode() {
    if (saved) tcsetattr(STDIN_FILENO, TCSANOW, &*saved);
}
