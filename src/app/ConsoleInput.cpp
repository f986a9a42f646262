/*
 * Polls the standard input with a zero timeout and takes at most one byte a call; an end or failed
 * read sets `ended` for good.
 */
#include "app/ConsoleInput.h"

#include <poll.h>
#include <unistd.h>

bool ConsoleInput::byteArrived() {
    if (ended) return false;
    pollfd input{STDIN_FILENO, POLLIN, 0};
    if (poll(&input, 1, 0) <= 0) return false;
    // A hang-up can come with bytes still unread, so read() decides.
    if ((input.revents & (POLLIN | POLLHUP)) == 0) {
        ended = true;  // closed or not readable at all
        return false;
    }
    char byte = 0;
    if (read(STDIN_FILENO, &byte, 1) == 1) return true;
    ended = true;
    return false;
}
