#include "platform/SoftwareFallback.h"
#include "language/Translate.h"

#include <GLFW/glfw3.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <system_error>

char** SoftwareFallback::arguments = nullptr;
std::filesystem::path SoftwareFallback::startDirectory;

void SoftwareFallback::remember(char** argv) {
    arguments = argv;
    std::error_code error;
    startDirectory = std::filesystem::current_path(error);
}

bool SoftwareFallback::shouldTry(int windowError, const char* alwaysSoftware) {
    return windowError == GLFW_VERSION_UNAVAILABLE && alwaysSoftware == nullptr;
}

void SoftwareFallback::tryAfterFailedWindow(int windowError) {
    if (arguments == nullptr || !shouldTry(windowError, std::getenv("LIBGL_ALWAYS_SOFTWARE"))) {
        return;
    }
    std::cerr << tr("The graphics driver offers no OpenGL 4.3: mireholt uses the software renderer") << std::endl;
    std::cout.flush();
    std::fflush(nullptr);
    setenv("LIBGL_ALWAYS_SOFTWARE", "1", 1);
    setenv("GALLIUM_DRIVER", "llvmpipe", 1);
    // The data folder is looked for again from where the game was started.
    std::error_code ignored;
    std::filesystem::current_path(startDirectory, ignored);
    // The kernel's name of this very executable: nothing on the search path
    // or in a shell decides what runs.
    execv("/proc/self/exe", arguments);
}
