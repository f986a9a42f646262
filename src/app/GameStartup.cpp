#include "app/Game.h"
#include "files/Settings.h"

#include "AssetManifest.h"

#include "console/FatalError.h"
#include "files/DataFolder.h"
#include "files/UserFiles.h"
#include "gl/ImagePreload.h"
#include "input/GamepadMappings.h"
#include "platform/DisplayWatch.h"
#include "platform/SoftwareFallback.h"

#include <algorithm>
#include <iostream>

namespace {

// A far larger window ends the process in an X error inside
// glfwCreateWindow, before it could report anything.
bool windowSizeCanBeMade(int width, int height) {
    return width > 0 && height > 0 && width <= Settings::largestWindowSide && height <= Settings::largestWindowSide;
}

// A frame the display's refresh or the frame cap holds back is not a slow one.
double shortestFrame(const Settings& settings) {
    double shortest = settings.frameCap > 0 ? 1.0 / settings.frameCap : 0.0;
    const GLFWvidmode* mode = settings.vsync ? glfwGetVideoMode(glfwGetPrimaryMonitor()) : nullptr;
    if (mode != nullptr && mode->refreshRate > 0) shortest = std::max(shortest, 1.0 / mode->refreshRate);
    return shortest;
}

// Every image the renderer and the HUD load.
std::vector<std::string> gameImagePaths() {
    std::vector<std::string> paths;
    for (const assets::File& file : assets::all)
        if (file.kind != assets::Kind::Sound) paths.push_back(DataFolder::textures() + file.name);
    return paths;
}

}  // namespace

// Full screen takes the monitor's own mode, as F11 does: no mode change.
GLFWwindow* Game::createWindow() {
    GLFWmonitor* monitor = settings.fullscreen ? glfwGetPrimaryMonitor() : nullptr;
    const GLFWvidmode* mode = monitor != nullptr ? glfwGetVideoMode(monitor) : nullptr;
    if (mode == nullptr) return glfwCreateWindow(width, height, "mireholt", monitor, nullptr);
    // Leaving full screen gives the size asked for, at the monitor's corner.
    windowedPlace = WindowPlace{0, 0, width, height};
    return glfwCreateWindow(mode->width, mode->height, "mireholt", monitor, nullptr);
}

// At start-up and whenever the options change vsync or the cap.
void Game::fitFramePace() {
    if (window == nullptr) return;
    glfwSwapInterval(settings.vsync ? 1 : 0);
    qualityLadder = QualityLadder(QualityLadder::budgetFor(shortestFrame(settings)));
}

void Game::run() {
    initWindow();
    if (welcomeWanted) {
        menu.openWelcome();
        pointerForMenus();
    }
    mainLoop();
}

void Game::initWindow() {
    // Decoded meanwhile on another core: the window alone takes about as long.
    ImagePreload::start(gameImagePaths());
    if (!glfwInit()) {
        fatalError("glfw init failed");
    }
    GamepadMappings::load(UserFiles::gamepadMappingsPath(), std::cerr);
    glfwWindowHint(GLFW_CONTEXT_VERSION_MAJOR, 4);
    glfwWindowHint(GLFW_CONTEXT_VERSION_MINOR, 3);
    glfwWindowHint(GLFW_OPENGL_PROFILE, GLFW_OPENGL_CORE_PROFILE);
    // The scene is drawn into a target with a depth buffer of its own and
    // copied into the window; on llvmpipe a window without depth or stencil
    // takes that copy down its fast path for screen-aligned images.
    glfwWindowHint(GLFW_DEPTH_BITS, 0);
    glfwWindowHint(GLFW_STENCIL_BITS, 0);
    glfwWindowHint(GLFW_ALPHA_BITS, 0);
    if (windowSizeCanBeMade(width, height)) {
        window = createWindow();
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
    glfwSetScrollCallback(window, scrollCallback);
    glfwSetWindowFocusCallback(window, focusCallback);
    onFocus(glfwGetWindowAttrib(window, GLFW_FOCUSED) == GLFW_TRUE);

    glClearColor(0.0f, 0.0f, 0.0f, 1.0f);
    glViewport(0, 0, width, height);
    fitFramePace();
    glEnable(GL_DEPTH_TEST);
    // Captured: the look turns by the cursor's motion, which GLFW reports
    // without bounds while the cursor is disabled.
    glfwSetInputMode(window, GLFW_CURSOR, GLFW_CURSOR_DISABLED);
    cursor.chooseRawMotion(window, settings.rawMouseMotion);
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);

    buildRenderer();
}
