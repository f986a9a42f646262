#include "platform/SoftwareFallback.h"

#include <GLFW/glfw3.h>
#include <gtest/gtest.h>

namespace {

struct FailedWindow {
    int error;
    const char* alwaysSoftware;  // LIBGL_ALWAYS_SOFTWARE, null when unset
    bool secondRun;
};

// Only a missing OpenGL version is worth the software renderer, and a run
// that has it already (or a user who asked for it, with any value) never
// starts another.
TEST(SoftwareFallback, TriesOnceAndOnlyForAMissingVersion) {
    const FailedWindow cases[] = {
        {GLFW_VERSION_UNAVAILABLE, nullptr, true}, {GLFW_VERSION_UNAVAILABLE, "1", false},
        {GLFW_VERSION_UNAVAILABLE, "0", false},    {GLFW_VERSION_UNAVAILABLE, "", false},
        {GLFW_API_UNAVAILABLE, nullptr, false},    {GLFW_PLATFORM_ERROR, nullptr, false},
        {GLFW_INVALID_VALUE, nullptr, false},      {GLFW_NO_ERROR, nullptr, false},
    };
    for (const FailedWindow& window : cases) {
        EXPECT_EQ(SoftwareFallback::shouldTry(window.error, window.alwaysSoftware), window.secondRun)
            << "error " << window.error << ", LIBGL_ALWAYS_SOFTWARE "
            << (window.alwaysSoftware ? window.alwaysSoftware : "unset");
    }
}

}  // namespace
