/*
 * Prints the message, then lets image decoding end before the key wait and exit, so none runs
 * during static destruction.
 */
#include "render/FatalError.h"

#include "render/ConsolePause.h"
#include "render/ImagePreload.h"

#include <cstdlib>
#include <iostream>

void fatalError(const std::string& message) {
    std::cerr << message << std::endl;
    ImagePreload::finish();
    ConsolePause::waitForKey();
    std::exit(1);
}
