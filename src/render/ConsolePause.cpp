#include "render/ConsolePause.h"

#include "render/TerminalKeyMode.h"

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

}  // namespace

void ConsolePause::waitForKey() {
    std::cout << "Press any key to continue . . ." << std::flush;
    {
        const TerminalKeyMode oneKey;
        readOneByte();
    }
    std::cout << std::endl;
}
