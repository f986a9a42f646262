/*
 * Opens one hidden debug window on first use and keeps it for the whole process, so all tests draw
 * in the same context. The driver's callback appends error messages to a shared list. SetUp clears
 * that list along with pending GL errors, and TearDown turns whatever has gathered since into test
 * failures.
 */
#include "GlContext.h"

#include <cstdlib>
#include <iostream>

namespace {

void GLAPIENTRY collectDebugMessage(GLenum, GLenum type, GLuint, GLenum severity, GLsizei, const GLchar* message,
                                    const void*) {
    if (type == GL_DEBUG_TYPE_ERROR || severity == GL_DEBUG_SEVERITY_HIGH) GlContext::errors().emplace_back(message);
}

GLFWwindow* createWindow() {
    if (!glfwInit()) {
        std::cerr << "GL tests need a display (DISPLAY is '" << (std::getenv("DISPLAY") ? std::getenv("DISPLAY") : "")
                  << "')\n";
        std::abort();
    }
    glfwWindowHint(GLFW_CONTEXT_VERSION_MAJOR, 4);
    glfwWindowHint(GLFW_CONTEXT_VERSION_MINOR, 3);
    glfwWindowHint(GLFW_OPENGL_PROFILE, GLFW_OPENGL_CORE_PROFILE);
    glfwWindowHint(GLFW_OPENGL_DEBUG_CONTEXT, GLFW_TRUE);
    glfwWindowHint(GLFW_VISIBLE, GLFW_FALSE);
    GLFWwindow* window = glfwCreateWindow(1280, 720, "mireholt tests", nullptr, nullptr);
    if (!window) {
        std::cerr << "could not create a 4.3 core context\n";
        std::abort();
    }
    glfwMakeContextCurrent(window);
    // A core profile does not give its extensions as one string, so GLEW is told to load entry
    // points without relying on it.
    glewExperimental = GL_TRUE;
    if (glewInit() != GLEW_OK) {
        std::cerr << "glewInit failed\n";
        std::abort();
    }
    // glewInit can leave an error behind in a core context; this read drops it.
    glGetError();
    glEnable(GL_DEBUG_OUTPUT);
    // Synchronous output runs the callback inside the GL call that caused it, so the plain vector
    // needs no lock.
    glEnable(GL_DEBUG_OUTPUT_SYNCHRONOUS);
    glDebugMessageCallback(collectDebugMessage, nullptr);
    return window;
}

}  // namespace

GLFWwindow* GlContext::window() {
    static GLFWwindow* shared = createWindow();
    return shared;
}

std::vector<std::string>& GlContext::errors() {
    static std::vector<std::string> collected;
    return collected;
}

void GlContext::reportCompileFailures(bool report) {
    glDebugMessageControl(GL_DEBUG_SOURCE_SHADER_COMPILER, GL_DONT_CARE, GL_DONT_CARE, 0, nullptr,
                          report ? GL_TRUE : GL_FALSE);
}

void GlContext::leaveAsAFrameEnds() {
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glUseProgram(0);
    glActiveTexture(GL_TEXTURE0);
    glPolygonMode(GL_FRONT_AND_BACK, GL_FILL);
    for (GLenum capability : {GL_DEPTH_TEST, GL_BLEND, GL_SCISSOR_TEST, GL_CLIP_DISTANCE0}) glDisable(capability);
}

void GlTest::SetUp() {
    glfwMakeContextCurrent(GlContext::window());
    // Each call returns and clears one error flag, hence the loop.
    while (glGetError() != GL_NO_ERROR) {
    }
    GlContext::errors().clear();
}

void GlTest::TearDown() {
    // Waits for queued commands, so their messages count towards this test.
    glFinish();
    for (const std::string& error : GlContext::errors()) ADD_FAILURE() << "GL error: " << error;
    EXPECT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR));
}
