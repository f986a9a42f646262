/*
 * Shows a last message, waits for a key, then leaves through std::exit, so atexit handlers still
 * run.
 */
#include "console/FatalError.h"

#include "console/ConsoleInput.h"

#include <cstdlib>
#include <iostream>

void fatalError(const std::string& message) {
    std::cerr << message << std::endl;
    ConsoleInput::waitForKey();
    std::exit(1);
}
