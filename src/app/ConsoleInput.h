#pragma once

// Watches the standard input for a byte without blocking: a script or a
// terminal that answers ends a wait. The end of the input (as from
// /dev/null) is no answer, and the input is not read again after it.
class ConsoleInput {
public:
    // True once a byte has arrived since the last call (and takes it).
    bool byteArrived();

private:
    bool ended = false;
};
