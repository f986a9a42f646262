#include "app/Game.h"

#include "app/InputFlags.h"
#include "hud/Crosshair.h"
#include "hud/StatusBar.h"
#include "render/ColorTarget.h"
#include "render/ShaderProgram.h"
#include "render/Upscaler.h"
#include "generated/ShadingConstants.h"

#include <glm/gtc/matrix_transform.hpp>

#include <cstdlib>
#include <iostream>
#include <sstream>

namespace {

const glm::vec4 keepEverythingPlane(0.0f, 0.0f, 0.0f, 1.0f);

void bindTarget(GLuint framebuffer, int width, int height) {
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    glViewport(0, 0, width, height);
}

void bindTarget(GLuint framebuffer, glm::ivec2 size) { bindTarget(framebuffer, size.x, size.y); }

// The corner of a target of this size that a pass at this scale draws into.
glm::ivec2 scaledSize(int width, int height, float scale) {
    const glm::vec2 size(static_cast<float>(width), static_cast<float>(height));
    return glm::max(glm::ivec2(glm::round(size * scale)), glm::ivec2(1));
}

// The water reads its refraction image only around the visible water, at
// most the ripples' reach away, and a linear lookup touches one texel more.
glm::vec2 refractionReach(int width, int height) {
    return glm::vec2(shading::waveStrength) + 1.5f / glm::vec2(static_cast<float>(width), static_cast<float>(height));
}

glm::ivec4 pixelRect(glm::vec2 min, glm::vec2 max, int width, int height) {
    const glm::vec2 size(static_cast<float>(width), static_cast<float>(height));
    const glm::ivec2 from = glm::clamp(glm::ivec2(glm::floor(min * size)), glm::ivec2(0), glm::ivec2(width, height));
    const glm::ivec2 to = glm::clamp(glm::ivec2(glm::ceil(max * size)), glm::ivec2(0), glm::ivec2(width, height));
    return {from, to - from};
}

void scissorTo(const glm::ivec4& rect) {
    glEnable(GL_SCISSOR_TEST);
    glScissor(rect.x, rect.y, rect.z, rect.w);
}

// Only the part a scaled pass draws into: the rest of the target is never read.
void clearDrawnPart(glm::ivec2 size) {
    scissorTo(glm::ivec4(0, 0, size));
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    glDisable(GL_SCISSOR_TEST);
}

// Cells of the refraction image that no water can read are given the nearest
// depth, so everything drawn there fails the depth test before it is shaded.
// A grid of 40 by 24 cells: 32 by 30 texels each at 1280 by 720.
constexpr int maskColumns = 40;
constexpr int maskRows = 24;

void blockUnread(const ScreenMask& mask, int width, int height) {
    glClearDepth(0.0);
    const glm::vec2 cell(1.0f / static_cast<float>(mask.columns), 1.0f / static_cast<float>(mask.rows));
    for (int row = 0; row < mask.rows; ++row) {
        for (int first = 0; first < mask.columns;) {
            if (mask.marked(first, row)) {
                ++first;
                continue;
            }
            int end = first;
            while (end < mask.columns && !mask.marked(end, row)) ++end;
            // Inner edges are rounded inwards: a texel shared with a marked
            // cell stays open.
            const glm::vec2 low = glm::vec2(static_cast<float>(first), static_cast<float>(row)) * cell;
            const glm::vec2 high = glm::vec2(static_cast<float>(end), static_cast<float>(row + 1)) * cell;
            const glm::vec2 size(static_cast<float>(width), static_cast<float>(height));
            const glm::ivec2 from(glm::ceil(low * size));
            const glm::ivec2 to(glm::floor(high * size));
            if (to.x > from.x && to.y > from.y) {
                glScissor(from.x, from.y, to.x - from.x, to.y - from.y);
                glClear(GL_DEPTH_BUFFER_BIT);
            }
            first = end;
        }
    }
    glClearDepth(1.0);
}

}  // namespace

void Game::mainLoop() {
    // World assembly leaves its last render target bound.
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    // The pose line goes beside each frame-rate line.
    reportParticles = std::getenv("MIREHOLT_REPORT_PARTICLES") != nullptr;
    // The first frame's time spans the start-up, which says nothing of the load.
    bool firstFrame = true;
    while (quit != 1) {
        const double now = glfwGetTime();
        deltaTime = static_cast<float>(now - frameTime);
        frameTime = now;
        if (!firstFrame) adaptRenderScale(deltaTime);
        firstFrame = false;
        const CameraInput input = pollCameraInput();
        // Closed, the window may be gone already (destroyed from outside):
        // nothing more is drawn to it.
        if (input.closeRequested) break;
        renderFrame(input);
        glfwSwapBuffers(window);
        glfwPollEvents();
    }
}

// One write for the whole line: the error stream flushes at every insertion,
// and a reader polling the file must never see half a line.
void Game::reportPose() {
    std::ostringstream line;
    line << "particles: " << fire.count() << " at " << position.x << ' ' << position.z << ' ' << horizontalAngle
         << ' ' << verticalAngle << ' ' << sceneScale << '\n';
    std::cerr << line.str();
}

void Game::adaptRenderScale(double frameSeconds) {
    if (automaticScale) renderScale.addFrame(frameSeconds);
    sceneScale = automaticScale ? static_cast<float>(renderScale.scale()) : 1.0f;
}

void Game::scaleUpScene(glm::ivec2 drawn) {
    bindTarget(0, width, height);
    upscaler->draw(sceneTarget->texture, glm::vec2(drawn) / glm::vec2(static_cast<float>(width),
                                                                       static_cast<float>(height)));
}

void Game::findWaterOnScreen() {
    lakeMapHolds = lakes->holdsFrom(position, noise.groundHeight(position.x, position.z, 0.0));
    waterArea = lakeMapHolds ? lakes->screenArea(projection * view)
                             : ScreenArea{false, glm::vec2(0.0f), glm::vec2(1.0f)};
}

// Only where the water can read it: inside the lakes' screen area and the
// ripples' reach around it, and there only in the cells near a lake.
void Game::renderRefractionImage() {
    const glm::ivec2 size = refractionRegion;
    const glm::vec2 reach = refractionReach(size.x, size.y);
    const glm::ivec4 read = pixelRect(waterArea.min - reach, waterArea.max + reach, size.x, size.y);
    scissorTo(read);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    if (lakeMapHolds)
        blockUnread(lakes->screenMask(projection * view, reach, maskColumns, maskRows), size.x, size.y);
    scissorTo(read);
    renderScene(deltaTime);
    glDisable(GL_SCISSOR_TEST);
}

void Game::renderFrame(const CameraInput& input) {
    const auto stepDone = [this](FrameStep step) {
        if (afterStep) afterStep(step);
    };
    // A scaled scene is stretched over every pixel of the window: no colour to clear.
    glClear(sceneScale < 1.0f ? GL_DEPTH_BUFFER_BIT : GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    // The sky of every clear after the very first one.
    glClearColor(shading::skyColour.r, shading::skyColour.g, shading::skyColour.b, 1.0f);

    applyCameraInput(input, deltaTime);
    followWindowSize();
    reflectionRegion = scaledSize(reflectionWidth, reflectionHeight, sceneScale);
    refractionRegion = scaledSize(refractionWidth, refractionHeight, sceneScale);
    if (showFps) {
        std::cout << "fps: " << 1.0 / static_cast<double>(deltaTime) << std::endl;
        if (reportParticles) reportPose();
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
    findWaterOnScreen();
    glEnable(GL_CLIP_DISTANCE0);
    // Reflection image: the same gaze from a point raised by twice the eye's
    // height over the lowest eye, clipped to what lies above the water.
    bindTarget(reflectionTarget->framebuffer, reflectionRegion);
    reflectionOffset = static_cast<float>((static_cast<double>(position.y) - scene::lowestEye) * 2.0);
    view = glm::translate(view, glm::vec3(0.0f, -reflectionOffset, 0.0f));
    clipPlane = reflectionClipPlane;
    if (waterArea.empty) {
        skipScene(deltaTime);
    } else {
        clearDrawnPart(reflectionRegion);
        renderScene(deltaTime);
    }
    view = glm::translate(view, glm::vec3(0.0f, reflectionOffset, 0.0f));
    stepDone(FrameStep::reflection);

    bindTarget(refractionTarget->framebuffer, refractionRegion);
    clipPlane = refractionClipPlane;
    if (waterArea.empty) {
        skipScene(deltaTime);
    } else {
        renderRefractionImage();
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
    // At full scale the scene goes straight to the window, as it always did.
    const bool scaled = sceneScale < 1.0f;
    const glm::ivec2 sceneSize = scaledSize(width, height, sceneScale);
    if (scaled) {
        bindTarget(sceneTarget->framebuffer, sceneSize);
        clearDrawnPart(sceneSize);
    }
    renderScene(deltaTime);
    stepDone(FrameStep::scene);
    renderWater(deltaTime);
    stepDone(FrameStep::water);

    // The overlays stay sharp: drawn at the window's own resolution.
    if (scaled) scaleUpScene(sceneSize);

    glUseProgram(statusBarProgram->program);
    glUniform1f(statusBarHealthLocation, health);
    statusBar->draw();
    glUseProgram(crosshairProgram->program);
    crosshair->draw();
    stepDone(FrameStep::overlays);
}
