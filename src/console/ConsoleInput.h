#pragma once

// The standard input as the game reads it: a wait for one key before the
// process ends, and a watch for a byte that must never block a frame. The end
// of the input (as from /dev/null) is no answer, so a game without a console
// never hangs.
class ConsoleInput {
public:
    // Prints "Press any key to continue . . ." and waits for one key; returns
    // at once at end of input.
    static void waitForKey();

    // True once a byte has arrived since the last call (and takes it); a
    // script or a terminal that answers ends a wait. The input is not read
    // again after its end.
    bool byteArrived();

private:
    bool ended = false;
};
