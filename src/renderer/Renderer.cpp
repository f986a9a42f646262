#include "renderer/Renderer.h"

#include "generated/ShadingConstants.h"
#include "gl/ColorTarget.h"
#include "gl/ShaderProgram.h"
#include "gl/Upscaler.h"
#include "hud/ScreenFeedback.h"
#include "renderer/PassSteps.h"

#include <utility>

namespace {

// The shaders write gl_ClipDistance in every pass, and Mesa's llvmpipe goes
// on clipping by it after GL_CLIP_DISTANCE0 is disabled: the visible pass
// gets a plane that keeps everything.
const glm::vec4 keepEverythingPlane(0.0f, 0.0f, 0.0f, 1.0f);

// In llvmpipe's own pixel layout, which its fast copy into the window reads.
std::unique_ptr<ColorTarget> makeSceneTarget(glm::ivec2 size) {
    return std::make_unique<ColorTarget>(size.x, size.y, GL_RGBA, GL_BGRA);
}

}  // namespace

Renderer::Renderer(const World& world, int width, int height)
    : width(width), height(height), scene(world), water(scene.ground(), width, height),
      sceneTarget(makeSceneTarget({width, height})), sceneTargetSize(width, height),
      upscaleProgram(makeShaderPair("upscale")), upscaler(std::make_unique<Upscaler>(*upscaleProgram)) {
    feedback = std::make_unique<ScreenFeedback>();
}

Renderer::~Renderer() = default;

void Renderer::applyTextureFiltering(bool nearest) {
    scene.applyTextureFiltering(nearest);
    // The trees' shadow drops texels by the tree texture's alpha as sampled.
    shadow.redrawTrees();
}

void Renderer::rebuildGround(const World& world) {
    scene.rebuildGround(world);
    water.mapLakes(scene.ground());
}

void Renderer::flashAnimal(int index, double now) { scene.flashAnimal(index, now); }

void Renderer::advance(float seconds) {
    scene.advance(seconds);
    water.advance(seconds);
}

void Renderer::fitWindow(int windowWidth, int windowHeight) {
    if (windowWidth <= 0 || windowHeight <= 0) return;
    width = windowWidth;
    height = windowHeight;
    if (water.fits(width, height)) return;
    water.createTargets(width, height);
}

// The scene is copied or stretched over every pixel of the window, and the
// overlays drawn over it test no depth: the window is never cleared.
void Renderer::beginFrame(const RenderSwitches& switches) {
    // The sky of every clear after the very first one.
    glClearColor(shading::skyColour.r, shading::skyColour.g, shading::skyColour.b, 1.0f);
    glPolygonMode(GL_FRONT_AND_BACK, switches.wireframe ? GL_LINE : GL_FILL);
    restoreBlending(switches);
}

void Renderer::drawFrame(const World& world, const Camera& camera, const RenderSwitches& switches,
                         const FrameQuality& quality, double now, const std::function<void(FrameStep)>& stepDone) {
    ++frameNumber;
    scene.beginFrame(world, now);
    water.beginFrame(camera, world.noise(), quality, !switches.wireframe);
    drawWaterImages(world, camera, switches, quality.waterImagesInTurn(), stepDone);

    bindTarget(0, {width, height});
    renderShadowMap(world, camera, switches);
    stepDone(FrameStep::shadow);
    fitSceneTarget(scaledSize(width, height, quality.scale));
    bindTarget(sceneTarget->framebuffer(), sceneTargetSize);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    scene.render(world, camera, keepEverythingPlane, glm::mat4(1.0f), switches, shadow);
    stepDone(FrameStep::scene);
    water.drawSurface(camera);
    stepDone(FrameStep::water);
    drawOverlays(world, camera, now);
    stepDone(FrameStep::overlays);
}

// The images are drawn before this frame's shadow map: they see the last one.
// In turn, odd frames draw the reflection and even ones the refraction; the
// water reads the other image as its last frame left it.
void Renderer::drawWaterImages(const World& world, const Camera& camera, const RenderSwitches& switches, bool inTurn,
                               const std::function<void(FrameStep)>& stepDone) {
    const WaterPass::SceneDrawing drawScene = [&](const Camera& view, const glm::vec4& clipPlane,
                                                  const glm::mat4& drawnPart) {
        scene.render(world, view, clipPlane, drawnPart, switches, shadow);
    };
    const bool oddFrame = frameNumber % 2 == 1;
    glEnable(GL_CLIP_DISTANCE0);
    if (!inTurn || oddFrame) water.renderReflection(camera, drawScene);
    stepDone(FrameStep::reflection);
    if (!inTurn || !oddFrame) water.renderRefraction(camera, drawScene);
    glDisable(GL_CLIP_DISTANCE0);
    stepDone(FrameStep::refraction);
}

void Renderer::renderShadowMap(const World& world, const Camera& camera, const RenderSwitches& switches) {
    shadow.render(world, camera.eye, switches, scene.shadowCasters(), {width, height});
}

// The scene's target is made anew whenever the render scale gives it
// another size: the stretch reads all of it, clamped at its edges.
void Renderer::fitSceneTarget(glm::ivec2 size) {
    if (size == sceneTargetSize) return;
    // The old one goes first, so the two are never held at once.
    sceneTarget.reset();
    sceneTarget = makeSceneTarget(size);
    sceneTargetSize = size;
}

// The overlays stay sharp: drawn at the window's own resolution.
void Renderer::drawOverlays(const World& world, const Camera& camera, double now) {
    bindTarget(0, {width, height});
    upscaler->draw(sceneTarget->texture());
    std::vector<glm::vec3> animals;
    for (const Creature& animal : world.animals()) animals.push_back(animal.place);
    feedback->watchThreats(animals, camera, {width, height});
    drawFeedback(world, now);
}

void Renderer::drawFeedback(const World& world, double now) {
    feedback->draw(now, {width, height}, world.player().health());
}

// The scene's target keeps its picture between frames: stretching it again
// costs one pass over the window, where a frame of play costs every pass.
bool Renderer::drawKeptFrame(const World& world, double now) {
    if (frameNumber == 0) return false;
    bindTarget(0, {width, height});
    upscaler->draw(sceneTarget->texture());
    drawFeedback(world, now);
    return true;
}

void Renderer::drawLines(double now, bool menusUp) { feedback->drawLines(now, {width, height}, menusUp); }

void Renderer::showMessage(const std::string& line, double now) { feedback->message(line, now); }

void Renderer::showPaused(bool shown) { feedback->showPaused(shown); }

void Renderer::showAimMarks(bool shown) { feedback->showAimMarks(shown); }

void Renderer::showHit(double now, bool kill) { feedback->hit(now, kill); }

void Renderer::showHurt(double now, float health, glm::vec2 towards) { feedback->hurt(now, health, towards); }

void Renderer::showCaption(const std::string& line, double now) { feedback->caption(line, now); }

void Renderer::clearFeedback() { feedback->clearRound(); }

void Renderer::useStyle(const FeedbackStyle& style) {
    scene.setFlashShare(style.flashShare);
    feedback->useStyle(style);
}

int Renderer::fireParticleCount() { return scene.fireParticleCount(); }
