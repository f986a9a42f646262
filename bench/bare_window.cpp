// A window that only clears and swaps, as fast as it can, with the game's
// context settings: what the frame loop costs before the game draws anything.
//
//   bare_window WIDTH HEIGHT SECONDS
//
// Prints one "fps: " line per frame (1 / frame time, as the game prints them)
// once the run is over, so printing does not slow the frames it measures.
#include <GLFW/glfw3.h>

#include <cstdio>
#include <cstdlib>
#include <vector>

namespace {

GLFWwindow* openWindow(int width, int height) {
    if (!glfwInit()) {
        std::fprintf(stderr, "glfw init failed\n");
        std::exit(1);
    }
    glfwWindowHint(GLFW_CONTEXT_VERSION_MAJOR, 4);
    glfwWindowHint(GLFW_CONTEXT_VERSION_MINOR, 3);
    glfwWindowHint(GLFW_OPENGL_PROFILE, GLFW_OPENGL_CORE_PROFILE);
    GLFWwindow* window = glfwCreateWindow(width, height, "bare window", nullptr, nullptr);
    if (window == nullptr) {
        std::fprintf(stderr, "failed to create window\n");
        std::exit(1);
    }
    glfwMakeContextCurrent(window);
    glfwSwapInterval(0);
    glClearColor(0.92f, 0.9f, 1.0f, 1.0f);
    return window;
}

std::vector<double> runFrames(GLFWwindow* window, double seconds) {
    std::vector<double> frameTimes;
    frameTimes.reserve(1 << 20);
    const double start = glfwGetTime();
    double previous = start;
    while (previous - start < seconds && !glfwWindowShouldClose(window)) {
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
        glfwSwapBuffers(window);
        glfwPollEvents();
        const double now = glfwGetTime();
        frameTimes.push_back(now - previous);
        previous = now;
    }
    return frameTimes;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 4) {
        std::fprintf(stderr, "usage: %s WIDTH HEIGHT SECONDS\n", argv[0]);
        return 2;
    }
    GLFWwindow* window = openWindow(std::atoi(argv[1]), std::atoi(argv[2]));
    const std::vector<double> frameTimes = runFrames(window, std::atof(argv[3]));
    glfwTerminate();
    double total = 0.0;
    for (double frameTime : frameTimes) {
        std::printf("fps: %g\n", 1.0 / frameTime);
        total += frameTime;
    }
    std::printf("frames: %zu in %.3f s\n", frameTimes.size(), total);
    return 0;
}
