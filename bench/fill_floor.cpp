// What single full-window passes cost on this renderer: the floor under any
// pass the frame adds at the window's size, such as the stretch of a scaled
// scene.
//
//   fill_floor [--repeats N] [--no-depth]     (run in the game folder)
//
// Each case is drawn N times into a 1280x720 window (with a depth buffer
// unless --no-depth), the pipeline drained before and after, a swap between
// repetitions; prints the median milliseconds of each case.
#include "files/UsualWindow.h"
#include "gl/ColorTarget.h"
#include "gl/ShaderProgram.h"
#include "gl/Upscaler.h"

#include <GL/glew.h>
#include <GLFW/glfw3.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <iterator>
#include <memory>
#include <vector>

namespace {

constexpr int windowWidth = UsualWindow::width;
constexpr int windowHeight = UsualWindow::height;

GLFWwindow* openWindow(bool depth) {
    if (!glfwInit()) std::exit(1);
    glfwWindowHint(GLFW_CONTEXT_VERSION_MAJOR, 4);
    glfwWindowHint(GLFW_CONTEXT_VERSION_MINOR, 3);
    glfwWindowHint(GLFW_OPENGL_PROFILE, GLFW_OPENGL_CORE_PROFILE);
    glfwWindowHint(GLFW_DEPTH_BITS, depth ? 24 : 0);
    glfwWindowHint(GLFW_STENCIL_BITS, depth ? 8 : 0);
    GLFWwindow* window = glfwCreateWindow(windowWidth, windowHeight, "fill floor", nullptr, nullptr);
    if (window == nullptr) std::exit(1);
    glfwMakeContextCurrent(window);
    glfwSwapInterval(0);
    glewExperimental = GL_TRUE;
    if (glewInit() != GLEW_OK) std::exit(1);
    glGetError();
    return window;
}

struct PassCase {
    const char* name;
    std::function<void()> prepare;
    std::function<void()> pass;
    int passes = 1;  // full-window passes drawn by `pass`
};

// Milliseconds of one pass, run after its preparation with the pipeline drained.
double timeOnce(GLFWwindow* window, const PassCase& passCase) {
    passCase.prepare();
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glViewport(0, 0, windowWidth, windowHeight);
    glFinish();
    const double start = glfwGetTime();
    passCase.pass();
    glFinish();
    const double milliseconds = (glfwGetTime() - start) * 1000.0;
    glfwSwapBuffers(window);
    glfwPollEvents();
    return milliseconds;
}

double median(std::vector<double> values) {
    std::nth_element(values.begin(), values.begin() + static_cast<long>(values.size() / 2), values.end());
    return values[values.size() / 2];
}

// Writes every pixel of the lower-left `share` of a target, as a scene pass would.
void redraw(const ColorTarget& target, float share) {
    glBindFramebuffer(GL_FRAMEBUFFER, target.framebuffer());
    glViewport(0, 0, static_cast<int>(windowWidth * share), static_cast<int>(windowHeight * share));
    glEnable(GL_SCISSOR_TEST);
    glScissor(0, 0, static_cast<int>(windowWidth * share), static_cast<int>(windowHeight * share));
    glClearColor(0.3f, 0.5f, 0.7f, 1.0f);
    glClear(GL_COLOR_BUFFER_BIT);
    glDisable(GL_SCISSOR_TEST);
}

}  // namespace

int main(int argc, char** argv) {
    int repeats = 200;
    bool depth = true;
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--repeats") == 0 && i + 1 < argc) repeats = std::atoi(argv[++i]);
        if (std::strcmp(argv[i], "--no-depth") == 0) depth = false;
    }
    GLFWwindow* window = openWindow(depth);
    const std::unique_ptr<ShaderProgram> program = makeShaderPair("upscale");
    if (!program->built()) return 1;
    const Upscaler upscaler(*program);
    // GL_RGBA8 is R8G8B8A8 to llvmpipe; unsized GL_RGBA asked for as GL_BGRA
    // is its own B8G8R8A8, which its fast path for screen-aligned images reads.
    const ColorTarget halfRgba(windowWidth / 2, windowHeight / 2, GL_RGBA8);
    const ColorTarget halfBgra(windowWidth / 2, windowHeight / 2, GL_RGBA, GL_BGRA);
    const ColorTarget windowBgra(windowWidth, windowHeight, GL_RGBA, GL_BGRA);
    for (const ColorTarget* target : {&halfRgba, &halfBgra, &windowBgra}) redraw(*target, 1.0f);
    const auto nothing = [] {};
    const PassCase cases[] = {
        {"clear the window's colour", nothing, [] { glClear(GL_COLOR_BUFFER_BIT); }},
        {"clear the window's depth", nothing, [] { glClear(GL_DEPTH_BUFFER_BIT); }},
        {"stretch a half-size RGBA8 image", nothing, [&] { upscaler.draw(halfRgba.texture()); }},
        {"stretch a half-size BGRA image (the game's case)", nothing, [&] { upscaler.draw(halfBgra.texture()); }},
        {"four of those drained once, per stretch", nothing,
         [&] {
             for (int k = 0; k < 4; ++k) upscaler.draw(halfBgra.texture());
         },
         4},
        {"the same stretch, its image just drawn", [&] { redraw(halfBgra, 1.0f); },
         [&] { upscaler.draw(halfBgra.texture()); }},
        {"copy a window-size BGRA image (full scale)", nothing, [&] { upscaler.draw(windowBgra.texture()); }},
    };
    std::printf("%dx%d window %s a depth buffer; median of %d passes\n", windowWidth, windowHeight,
                depth ? "with" : "without", repeats);
    // The cases take turns, so a change in the machine's load reaches them all alike.
    std::vector<std::vector<double>> times(std::size(cases));
    for (int k = 0; k < repeats; ++k)
        for (size_t c = 0; c < std::size(cases); ++c) times[c].push_back(timeOnce(window, cases[c]));
    for (size_t c = 0; c < std::size(cases); ++c) {
        std::printf("%-50s %6.2f ms\n", cases[c].name, median(times[c]) / cases[c].passes);
    }
    glfwTerminate();
    return 0;
}
