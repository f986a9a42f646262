#include "console/ConsoleInput.h"

#include "console/TerminalKeyMode.h"

#include <poll.h>
#include <unistd.h>

#include <cerrno>
#include <iostream>

namespace {

// Reads one byte; false at end of input, on a closed descriptor or any error.
bool readOneByte() {
    char byte = 0;
    ssize_t got = 0;
    while ((got = read(STDIN_FILENO, &byte, 1)) < 0 && errno == EINTR) {
    }
    return got == 1;
}

}  // namespace

void ConsoleInput::waitForKey() {
    std::cout << "Press any key to continue . . ." << std::flush;
    {
        const TerminalKeyMode oneKey;
        readOneByte();
    }
    std::cout << std::endl;
}

bool ConsoleInput::byteArrived() {
    if (ended) return false;
    pollfd input{STDIN_FILENO, POLLIN, 0};
    if (poll(&input, 1, 0) <= 0) return false;
    if ((input.revents & (POLLIN | POLLHUP)) == 0) {
        ended = true;  // closed or not readable at all
        return false;
    }
    if (readOneByte()) return true;
    ended = true;
    return false;
}
