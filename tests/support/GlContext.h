#pragma once

#include <GL/glew.h>
#include <GLFW/glfw3.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

// A hidden 4.3 core window shared by all GL tests, with the driver's debug
// output collected so that any GL error fails the test that caused it.
class GlContext {
public:
    static GLFWwindow* window();
    static std::vector<std::string>& errors();
    // The driver also reports a failed compile as a debug message: off while
    // a test makes a compile fail on purpose.
    static void reportCompileFailures(bool report);
    // The state a frame's end leaves, put back after a test that drew frames:
    // the window bound, no program, unit 0, filled polygons, and the depth
    // test, blending, the scissor and the clip plane off.
    static void leaveAsAFrameEnds();
};

// Fixture for tests against the real context: the context is current, no GL
// error is pending, and TearDown fails the test on any error it caused.
class GlTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;
};
