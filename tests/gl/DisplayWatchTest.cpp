#include "GlContext.h"
#include "platform/DisplayWatch.h"

#define GLFW_EXPOSE_NATIVE_X11
#include <GLFW/glfw3native.h>
#include <gtest/gtest.h>

#include <cstdio>
#include <string>

namespace {

// How many times TEXT occurs in WHOLE.
int occurrences(const std::string& whole, const std::string& text) {
    int count = 0;
    for (auto at = whole.find(text); at != std::string::npos; at = whole.find(text, at + 1)) ++count;
    return count;
}

// Real failed requests about a window that is not the game's, made on the
// game's own connection, so the error comes back to the game's handler.
TEST(DisplayWatch, ABadWindowAboutAnotherWindowIsReportedOnceAndTheGameGoesOn) {
    GLFWwindow* window = GlContext::window();
    Display* display = glfwGetX11Display();
    const XErrorHandler previous = XSetErrorHandler(nullptr);
    DisplayWatch::watch(window);
    const Window stranger = glfwGetX11Window(window) + 0x100000;

    ::testing::internal::CaptureStderr();
    for (int request = 0; request < 3; ++request) {
        XMapWindow(display, stranger);
        XSync(display, False);
    }
    std::fflush(stderr);
    const std::string errors = ::testing::internal::GetCapturedStderr();

    XSetErrorHandler(previous);
    EXPECT_EQ(occurrences(errors, "X error:"), 1) << errors;
    EXPECT_EQ(occurrences(errors, "\n"), 1) << errors;
    EXPECT_FALSE(glfwWindowShouldClose(window)) << "an unrelated BadWindow closed the game";
    glfwSetWindowShouldClose(window, GLFW_FALSE);
}

}  // namespace
