#pragma once

// Prints "Press any key to continue . . ." and waits for one key on standard
// input; returns at once at end of input, so a game without a console never hangs.
class ConsolePause {
public:
    static void waitForKey();
};
