#include "render/ConsolePause.h"

#include <termios.h>
#include <unistd.h>

#include <cerrno>
#include <iostream>

namespace {

// Reads one byte; gives up at end of input, on a closed descriptor or any error.
void readOneByte() {
    char byte = 0;
    while (read(STDIN_FILENO, &byte, 1) < 0 && errno == EINTR) {
    }
}

// A terminal delivers whole lines by default: switch it to one unechoed byte
// at a time for the wait, and put it back afterwards.
void readOneKeyFromTerminal() {
    termios saved{};
    if (tcgetattr(STDIN_FILENO, &saved) != 0) {
        readOneByte();
        return;
    }
    termios raw = saved;
    raw.c_lflag &= ~static_cast<tcflag_t>(ICANON | ECHO);
    raw.c_cc[VMIN] = 1;
    raw.c_cc[VTIME] = 0;
    tcsetattr(STDIN_FILENO, TCSANOW, &raw);
    readOneByte();
    tcsetattr(STDIN_FILENO, TCSANOW, &saved);
}

}  // namespace

void ConsolePause::waitForKey() {
    std::cout << "Press any key to continue . . ." << std::flush;
    if (isatty(STDIN_FILENO)) {
        readOneKeyFromTerminal();
    } else {
        readOneByte();
    }
    std::cout << std::endl;
}
