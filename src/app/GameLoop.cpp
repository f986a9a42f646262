#include "app/Game.h"

#include "app/InputFlags.h"
#include "hud/Crosshair.h"
#include "hud/StatusBar.h"
#include "render/ColorTarget.h"
#include "render/ShaderProgram.h"
#include "generated/ShadingConstants.h"

#include <glm/gtc/matrix_transform.hpp>

#include <cstdlib>
#include <iostream>

namespace {

const glm::vec4 keepEverythingPlane(0.0f, 0.0f, 0.0f, 1.0f);

void bindTarget(GLuint framebuffer, int width, int height) {
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    glViewport(0, 0, width, height);
}

// The water reads its refraction image only around the visible water, at
// most the ripples' reach away, and a linear lookup touches one texel more.
void scissorTo(const ScreenArea& area, int width, int height) {
    const glm::vec2 size(static_cast<float>(width), static_cast<float>(height));
    const glm::ivec2 low(glm::floor((area.min - shading::waveStrength) * size) - 1.0f);
    const glm::ivec2 high(glm::ceil((area.max + shading::waveStrength) * size) + 1.0f);
    const glm::ivec2 from = glm::clamp(low, glm::ivec2(0), glm::ivec2(width, height));
    const glm::ivec2 to = glm::clamp(high, glm::ivec2(0), glm::ivec2(width, height));
    glEnable(GL_SCISSOR_TEST);
    glScissor(from.x, from.y, to.x - from.x, to.y - from.y);
}

}  // namespace

void Game::mainLoop() {
    // World assembly leaves its last render target bound.
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    // For bench/soak: the fire's particle count beside each frame-rate line.
    reportParticles = std::getenv("MIREHOLT_REPORT_PARTICLES") != nullptr;
    while (quit != 1) {
        const double now = glfwGetTime();
        deltaTime = static_cast<float>(now - frameTime);
        frameTime = now;
        renderFrame(pollCameraInput());
        glfwSwapBuffers(window);
        glfwPollEvents();
    }
}

ScreenArea Game::waterOnScreen() const {
    if (!lakes->holdsFrom(position, noise.groundHeight(position.x, position.z, 0.0)))
        return {false, glm::vec2(0.0f), glm::vec2(1.0f)};
    return lakes->screenArea(projection * view);
}

void Game::renderFrame(const CameraInput& input) {
    const auto stepDone = [this](FrameStep step) {
        if (afterStep) afterStep(step);
    };
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    // The sky of every clear after the very first one.
    glClearColor(shading::skyColour.r, shading::skyColour.g, shading::skyColour.b, 1.0f);

    applyCameraInput(input, deltaTime);
    if (showFps) {
        std::cout << "fps: " << 1.0 / static_cast<double>(deltaTime) << std::endl;
        if (reportParticles) std::cerr << "particles: " << fire.count() << '\n';
    }
    glPolygonMode(GL_FRONT_AND_BACK, wireframe ? GL_LINE : GL_FILL);
    if (transparencyEnabled) {
        glEnable(GL_BLEND);
    } else {
        glDisable(GL_BLEND);
    }
    updateWorld(deltaTime);
    stepDone(FrameStep::rules);

    // With no water in view nothing reads the water's images this frame.
    waterArea = waterOnScreen();
    glEnable(GL_CLIP_DISTANCE0);
    // Reflection image: the same gaze from a point raised by twice the eye's
    // height over -0.7, clipped to what lies above the water.
    bindTarget(reflectionTarget->framebuffer, reflectionWidth, reflectionHeight);
    reflectionOffset = static_cast<float>((static_cast<double>(position.y) + 0.7) * 2.0);
    view = glm::translate(view, glm::vec3(0.0f, -reflectionOffset, 0.0f));
    clipPlane = reflectionClipPlane;
    if (waterArea.empty) {
        skipScene(deltaTime);
    } else {
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
        renderScene(deltaTime);
    }
    view = glm::translate(view, glm::vec3(0.0f, reflectionOffset, 0.0f));
    stepDone(FrameStep::reflection);

    bindTarget(refractionTarget->framebuffer, refractionWidth, refractionHeight);
    clipPlane = refractionClipPlane;
    if (waterArea.empty) {
        skipScene(deltaTime);
    } else {
        scissorTo(waterArea, refractionWidth, refractionHeight);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
        renderScene(deltaTime);
        glDisable(GL_SCISSOR_TEST);
    }
    glDisable(GL_CLIP_DISTANCE0);
    stepDone(FrameStep::refraction);
    // The shaders write gl_ClipDistance in every pass, and Mesa's llvmpipe
    // goes on clipping by it after GL_CLIP_DISTANCE0 is disabled: the
    // visible pass gets a plane that keeps everything.
    clipPlane = keepEverythingPlane;

    bindTarget(0, width, height);
    renderShadowMap();
    stepDone(FrameStep::shadow);
    renderScene(deltaTime);
    stepDone(FrameStep::scene);
    renderWater(deltaTime);
    stepDone(FrameStep::water);

    glUseProgram(statusBarProgram->program);
    glUniform1f(statusBarHealthLocation, health);
    statusBar->draw();
    glUseProgram(crosshairProgram->program);
    crosshair->draw();
    stepDone(FrameStep::overlays);
}
