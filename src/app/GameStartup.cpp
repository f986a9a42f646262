#include "app/Game.h"

#include "app/DisplayWatch.h"
#include "render/FatalError.h"
#include "app/SoftwareFallback.h"


namespace {

// GLFW asserts on a negative side, X carries sides in 16 bits, and 16384 is
// the widest viewport of Mesa's llvmpipe. A far larger window ends the process
// in an X error inside glfwCreateWindow, before it could report anything.
constexpr int largestWindowSide = 16384;

bool windowSizeCanBeMade(int width, int height) {
    return width > 0 && height > 0 && width <= largestWindowSide && height <= largestWindowSide;
}

}  // namespace

void Game::run() {
    initWindow();
    mainLoop();
}

void Game::initWindow() {
    if (!glfwInit()) {
        fatalError("glfw init failed");
    }
    glfwWindowHint(GLFW_CONTEXT_VERSION_MAJOR, 4);
    glfwWindowHint(GLFW_CONTEXT_VERSION_MINOR, 3);
    glfwWindowHint(GLFW_OPENGL_PROFILE, GLFW_OPENGL_CORE_PROFILE);
    if (windowSizeCanBeMade(width, height)) {
        window = glfwCreateWindow(width, height, "mireholt",
                                  fullscreen ? glfwGetPrimaryMonitor() : nullptr, nullptr);
        if (window == nullptr) {
            const int windowError = glfwGetError(nullptr);
            glfwTerminate();
            SoftwareFallback::tryAfterFailedWindow(windowError);
        }
    }
    if (window == nullptr) {
        glfwTerminate();
        fatalError("failed to create window");
    }
    DisplayWatch::watch(window);
    // Lets the callbacks reach this Game's controls.
    glfwSetWindowUserPointer(window, this);
    glfwMakeContextCurrent(window);

    glewExperimental = GL_TRUE;
    if (glewInit() != GLEW_OK) {
        glfwTerminate();
        fatalError("failed to load glew");
    }
    // GLEW may probe an entry point the core profile refuses; start clean.
    glGetError();

    glfwSetKeyCallback(window, keyCallback);
    glfwSetMouseButtonCallback(window, mouseButtonCallback);

    glClearColor(0.0f, 0.0f, 0.0f, 1.0f);
    glViewport(0, 0, width, height);
    glfwSwapInterval(0);
    glEnable(GL_DEPTH_TEST);
    // Hidden, not captured: the camera puts it back to the centre every frame.
    glfwSetInputMode(window, GLFW_CURSOR, GLFW_CURSOR_HIDDEN);
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);

    controls.frameTime = glfwGetTime();
    controls.lastThrowTime = controls.frameTime;

    buildRenderer();
}
