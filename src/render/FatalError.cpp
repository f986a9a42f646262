#include "render/FatalError.h"

#include "render/ConsolePause.h"

#include <cstdlib>
#include <iostream>

void fatalError(const std::string& message) {
    std::cerr << message << std::endl;
    ConsolePause::waitForKey();
    std::exit(1);
}
