#pragma once

#include <filesystem>

// Many drivers of older graphics and of virtual machines offer no OpenGL 4.3
// core context, while Mesa's software renderer on the same machine does. When
// the window cannot be made for that reason, the game runs itself once more
// under the software renderer.
class SoftwareFallback {
public:
    // Kept at the very start of main, before the game moves into its data
    // folder: the second run starts where and as the first one did.
    static void remember(char** argv);

    // Whether a failed window deserves the second run: GLFW says the version
    // was not available, and the software renderer was not already asked for
    // (by the user, or by the first run), so the game never loops.
    static bool shouldTry(int windowError, const char* alwaysSoftware);

    // Re-runs the game under the software renderer when shouldTry says so,
    // from a process that has started nothing yet but GLFW (terminated by the
    // caller). Returns when no second run is made, or it could not start.
    static void tryAfterFailedWindow(int windowError);

private:
    static char** arguments;
    static std::filesystem::path startDirectory;
};
