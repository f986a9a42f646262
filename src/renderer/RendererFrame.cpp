#include "renderer/Renderer.h"

#include "hud/Crosshair.h"
#include "hud/ScreenFeedback.h"
#include "hud/StatusBar.h"
#include "objects/Animal.h"
#include "objects/Animation.h"
#include "objects/Spear.h"
#include "render/ColorTarget.h"
#include "render/Frustum.h"
#include "render/ShaderProgram.h"
#include "render/ShadowCache.h"
#include "render/ShadowTarget.h"
#include "render/Texture.h"
#include "render/Upscaler.h"
#include "renderer/TextureUnit.h"
#include "rules/SceneLayout.h"
#include "world/Grass.h"
#include "world/PlantGenerator.h"
#include "world/Terrain.h"
#include "world/Water.h"

#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/type_ptr.hpp>

namespace {

// The shaders write gl_ClipDistance in every pass, and Mesa's llvmpipe goes
// on clipping by it after GL_CLIP_DISTANCE0 is disabled: the visible pass
// gets a plane that keeps everything.
const glm::vec4 keepEverythingPlane(0.0f, 0.0f, 0.0f, 1.0f);
// The reflection keeps what lies above a cut below the water, the refraction
// what lies below a cut above it.
const glm::vec4 reflectionClipPlane(0.0f, 1.0f, 0.0f, static_cast<float>(-scene::reflectionCut));
const glm::vec4 refractionClipPlane(0.0f, -1.0f, 0.0f, static_cast<float>(scene::refractionCut));

// Cells of the refraction image that no water can read are given the nearest
// depth, so everything drawn there fails the depth test before it is shaded.
// A grid of 40 by 24 cells: 32 by 30 texels each at 1280 by 720.
constexpr int maskColumns = 40;
constexpr int maskRows = 24;

void bindTarget(GLuint framebuffer, glm::ivec2 size) {
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    glViewport(0, 0, size.x, size.y);
}

void bindSampler(int unit, GLuint texture, GLint location) {
    glActiveTexture(GL_TEXTURE0 + unit);
    glBindTexture(GL_TEXTURE_2D, texture);
    glUniform1i(location, unit);
}

void uploadMatrix(GLint location, const glm::mat4& matrix) {
    glUniformMatrix4fv(location, 1, GL_FALSE, glm::value_ptr(matrix));
}

// The corner of a target of this size that a pass at this scale draws into.
glm::ivec2 scaledSize(int width, int height, float scale) {
    const glm::vec2 size(static_cast<float>(width), static_cast<float>(height));
    return glm::max(glm::ivec2(glm::round(size * scale)), glm::ivec2(1));
}

// The water reads its refraction image only around the visible water, at
// most the ripples' reach away, and a linear lookup touches one texel more.
glm::vec2 refractionReach(glm::ivec2 size) {
    return glm::vec2(shading::waveStrength) + 1.5f / glm::vec2(size);
}

glm::ivec4 pixelRect(glm::vec2 min, glm::vec2 max, glm::ivec2 size) {
    const glm::vec2 scale(size);
    const glm::ivec2 from = glm::clamp(glm::ivec2(glm::floor(min * scale)), glm::ivec2(0), size);
    const glm::ivec2 to = glm::clamp(glm::ivec2(glm::ceil(max * scale)), glm::ivec2(0), size);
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

void blockUnread(const ScreenMask& mask, glm::ivec2 size) {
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
            const glm::ivec2 from(glm::ceil(low * glm::vec2(size)));
            const glm::ivec2 to(glm::floor(high * glm::vec2(size)));
            if (to.x > from.x && to.y > from.y) {
                glScissor(from.x, from.y, to.x - from.x, to.y - from.y);
                glClear(GL_DEPTH_BUFFER_BIT);
            }
            first = end;
        }
    }
    glClearDepth(1.0);
}

// Culling is switched off by handing the trees a camera at y = -100.
glm::vec3 treeCullingCentre(glm::vec3 eye, const RenderSwitches& switches) {
    return switches.culling ? eye : glm::vec3(0.0f, -100.0f, 0.0f);
}

// A hit animal flashes at once and fades back within a fifth of a second.
constexpr double flashSeconds = 0.2;

float flashShare(double sinceHit) {
    if (sinceHit < 0.0 || sinceHit >= flashSeconds) return 0.0f;
    return static_cast<float>(1.0 - sinceHit / flashSeconds);
}

// Blending as the transparency switch asks, with the usual alpha blend.
void restoreBlending(const RenderSwitches& switches) {
    if (switches.transparency)
        glEnable(GL_BLEND);
    else
        glDisable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
}

}  // namespace

void Renderer::beginFrame(const RenderSwitches& switches, float sceneScale) {
    // A scaled scene is stretched over every pixel of the window: no colour to clear.
    glClear(sceneScale < 1.0f ? GL_DEPTH_BUFFER_BIT : GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    // The sky of every clear after the very first one.
    glClearColor(shading::skyColour.r, shading::skyColour.g, shading::skyColour.b, 1.0f);
    glPolygonMode(GL_FRONT_AND_BACK, switches.wireframe ? GL_LINE : GL_FILL);
    restoreBlending(switches);
}

void Renderer::drawFrame(const World& world, const Camera& camera, const RenderSwitches& switches,
                         float sceneScale, double now, const std::function<void(FrameStep)>& stepDone) {
    frameNow = now;
    reflectionRegion = scaledSize(reflectionWidth, reflectionHeight, sceneScale);
    refractionRegion = scaledSize(refractionWidth, refractionHeight, sceneScale);
    bird->showWings(world.bird.tipHeight());

    // With no water in view nothing reads the water's images this frame.
    findWaterOnScreen(camera, world.noise());
    glEnable(GL_CLIP_DISTANCE0);
    renderReflectionImage(world, camera, switches);
    stepDone(FrameStep::reflection);
    renderRefractionImage(world, camera, switches);
    glDisable(GL_CLIP_DISTANCE0);
    stepDone(FrameStep::refraction);

    bindTarget(0, {width, height});
    renderShadowMap(world, camera, switches);
    stepDone(FrameStep::shadow);
    // At full scale the scene goes straight to the window, as it always did.
    const bool scaled = sceneScale < 1.0f;
    const glm::ivec2 sceneSize = scaledSize(width, height, sceneScale);
    if (scaled) {
        bindTarget(sceneTarget->framebuffer, sceneSize);
        clearDrawnPart(sceneSize);
    }
    renderScene(world, camera, keepEverythingPlane, switches);
    stepDone(FrameStep::scene);
    renderWater(camera);
    stepDone(FrameStep::water);
    drawOverlays(world, scaled, sceneSize, now);
    stepDone(FrameStep::overlays);
}

void Renderer::findWaterOnScreen(const Camera& camera, const NoiseGenerator& noise) {
    const glm::vec3 eye = camera.eye;
    lakeMapHolds = lakes->holdsFrom(eye, noise.groundHeight(eye.x, eye.z, 0.0));
    waterArea = lakeMapHolds ? lakes->screenArea(camera.projection * camera.view)
                             : ScreenArea{false, glm::vec2(0.0f), glm::vec2(1.0f)};
}

// The same gaze from a point raised by twice the eye's height over the lowest
// eye, clipped to what lies above the water.
void Renderer::renderReflectionImage(const World& world, const Camera& camera, const RenderSwitches& switches) {
    bindTarget(reflectionTarget->framebuffer, reflectionRegion);
    if (waterArea.empty) return;
    const float offset = static_cast<float>((static_cast<double>(camera.eye.y) - scene::lowestEye) * 2.0);
    Camera raised = camera;
    raised.view = glm::translate(camera.view, glm::vec3(0.0f, -offset, 0.0f));
    clearDrawnPart(reflectionRegion);
    renderScene(world, raised, reflectionClipPlane, switches);
}

// Only where the water can read it: inside the lakes' screen area and the
// ripples' reach around it, and there only in the cells near a lake.
void Renderer::renderRefractionImage(const World& world, const Camera& camera, const RenderSwitches& switches) {
    bindTarget(refractionTarget->framebuffer, refractionRegion);
    if (waterArea.empty) return;
    const glm::ivec2 size = refractionRegion;
    const glm::vec2 reach = refractionReach(size);
    const glm::ivec4 read = pixelRect(waterArea.min - reach, waterArea.max + reach, size);
    scissorTo(read);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    if (lakeMapHolds) blockUnread(lakes->screenMask(camera.projection * camera.view, reach, maskColumns, maskRows), size);
    scissorTo(read);
    renderScene(world, camera, refractionClipPlane, switches);
    glDisable(GL_SCISSOR_TEST);
}

void Renderer::renderScene(const World& world, const Camera& camera, const glm::vec4& clipPlane,
                           const RenderSwitches& switches) {
    const glm::mat4 viewProjection = camera.projection * camera.view;
    // Without blending the cut-out sprites look the same drawn before the
    // ground, and then the ground they hide is never shaded. Blended, their
    // edges must fall on the ground already drawn.
    if (switches.transparency) {
        drawGround(camera, viewProjection, clipPlane);
        drawSprites(world, camera, viewProjection, clipPlane, switches);
    } else {
        drawSprites(world, camera, viewProjection, clipPlane, switches);
        drawGround(camera, viewProjection, clipPlane);
    }
    drawFire(camera, switches);
}

// Added light over what is drawn, without writing depth; the blending the
// transparency switch asked for comes back afterwards.
void Renderer::drawFire(const Camera& camera, const RenderSwitches& switches) {
    if (fire.initialized) {
        glEnable(GL_BLEND);
        glBlendFunc(GL_SRC_ALPHA, GL_ONE);
        glDepthMask(GL_FALSE);
        glDisable(GL_RASTERIZER_DISCARD);
        glUseProgram(fire.renderProgram->program);
    }
    bindSampler(textureUnit::particles, particleTexture->id, fire.samplerLocation);
    fire.setMatrices(&camera.projection, camera.eye, camera.lookTarget, camera.up);
    fire.renderParticles();
    restoreBlending(switches);
}

void Renderer::renderShadowMap(const World& world, const Camera& camera, const RenderSwitches& switches) {
    glViewport(0, 0, scene::shadowMapSize, scene::shadowMapSize);
    glUseProgram(shadowProgram->program);
    if (switches.shadows) {
        // The animal is cut out by the tree image too, as it always was: bound
        // here, since the kept trees are not drawn every frame.
        bindSampler(textureUnit::trees, treeTexture->id, at.shadowColorTexture);
        updateTreeShadow(camera.eye, switches);
        treeShadow->copyTo(*shadowTarget);
        glBindFramebuffer(GL_FRAMEBUFFER, shadowTarget->framebuffer);
        // Only the first animal casts a shadow, as it always has.
        const glm::mat4 depthMvp = lightProjection * lightView * Animal::modelAt(world.animals[0].place);
        uploadMatrix(at.shadowDepthMvp, depthMvp);
        drawAnimalShadow(depthMvp);
    } else {
        treeShadow->forgetCopy();
        glBindFramebuffer(GL_FRAMEBUFFER, shadowTarget->framebuffer);
        glClearDepth(1.0);
        glClear(GL_DEPTH_BUFFER_BIT);
    }
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glViewport(0, 0, width, height);
}

// The next frame restores only what the animal covered: its drawing is held
// to the texels its box may cover, which leaves it as it was.
void Renderer::drawAnimalShadow(const glm::mat4& depthMvp) {
    const auto& bounds = animal->meshBounds();
    const glm::ivec4 rect = bounds ? treeShadow->footprint(depthMvp, bounds->min, bounds->max)
                                   : glm::ivec4(0, 0, scene::shadowMapSize, scene::shadowMapSize);
    treeShadow->drawnOver(rect);
    scissorTo(rect);
    animal->draw();
    glDisable(GL_SCISSOR_TEST);
}

void Renderer::updateTreeShadow(glm::vec3 eye, const RenderSwitches& switches) {
    const glm::mat4 lightViewProjection = lightProjection * lightView;
    const std::vector<int> drawn = trees->drawnSlots(lightViewProjection, treeCullingCentre(eye, switches));
    if (!treeShadow->replace(drawn)) return;
    treeShadow->beginDrawing();
    trees->draw(lightViewProjection, drawn, at.shadowInstanced);
}

void Renderer::renderWater(const Camera& camera) {
    glUseProgram(waterProgram->program);
    uploadMatrix(at.waterView, camera.view);
    uploadMatrix(at.waterProjection, camera.projection);
    uploadMatrix(at.waterMvp, camera.projection * camera.view * water->model);
    glUniform3fv(at.waterCameraPosition, 1, glm::value_ptr(camera.eye));
    uploadMatrix(at.waterModel, water->model);
    bindSampler(textureUnit::reflection, reflectionTarget->texture, at.waterReflectionTexture);
    bindSampler(textureUnit::refraction, refractionTarget->texture, at.waterRefractionTexture);
    bindSampler(textureUnit::waterDistortion, dudvTexture->id, at.waterDudvMap);
    bindSampler(textureUnit::waterNormals, waterNormalTexture->id, at.waterNormalMap);
    glUniform1f(at.waterMoveFactor, moveFactor);
    glUniform2fv(at.waterReflectionRegion, 1,
                 glm::value_ptr(glm::vec2(reflectionRegion) / glm::vec2(reflectionWidth, reflectionHeight)));
    glUniform2fv(at.waterRefractionRegion, 1,
                 glm::value_ptr(glm::vec2(refractionRegion) / glm::vec2(refractionWidth, refractionHeight)));
    if (!waterArea.empty) water->draw();
}

void Renderer::drawGround(const Camera& camera, const glm::mat4& viewProjection, const glm::vec4& clipPlane) {
    glUseProgram(terrainProgram->program);
    bindSampler(textureUnit::rock, rockTexture->id, at.terrainTexHigh);
    bindSampler(textureUnit::grass, grassGroundTexture->id, at.terrainTexLow);
    const glm::mat4 mvp = viewProjection * terrain->model;
    uploadMatrix(at.terrainMvp, mvp);
    glUniform3fv(at.terrainCameraPosition, 1, glm::value_ptr(camera.eye));
    uploadMatrix(at.terrainDepthBiasMvp, biasMatrix * (lightProjection * lightView * terrain->model));
    glUniform4fv(at.terrainPlane, 1, glm::value_ptr(clipPlane));
    bindSampler(textureUnit::shadowMap, shadowTarget->depthTexture, at.terrainShadowMap);
    terrain->drawVisible(Frustum(mvp, clipPlane), camera.eye);
}

void Renderer::drawForest(const glm::mat4& viewProjection, glm::vec3 eye, const RenderSwitches& switches) {
    std::vector<int> drawn = trees->drawnSlots(viewProjection, treeCullingCentre(eye, switches));
    if (!switches.transparency) trees->sortNearestFirst(drawn, eye);
    trees->draw(viewProjection, drawn, at.basicInstanced);
}

// The sprite shader clips in the mesh's own coordinates: below the water the
// sprites of the refraction image are cut away whole, and need not be drawn.
void Renderer::drawSprite(SceneObject& object, const glm::mat4& model, const glm::mat4& viewProjection,
                          const glm::vec4& clipPlane) {
    if (object.clippedAwayBy(clipPlane)) return;
    uploadMatrix(at.basicMvp, viewProjection * model);
    object.draw();
}

void Renderer::drawSprites(const World& world, const Camera& camera, const glm::mat4& viewProjection,
                           const glm::vec4& clipPlane, const RenderSwitches& switches) {
    glUseProgram(basicProgram->program);
    bindSampler(textureUnit::bear, bearTexture->id, at.basicColorTexture);
    glUniform4fv(at.basicPlane, 1, glm::value_ptr(clipPlane));
    for (std::size_t i = 0; i < world.animals.size(); ++i) {
        glUniform1f(at.basicFlash, flashShare(frameNow - animalHitTimes[i]));
        drawSprite(*animal, Animal::modelAt(world.animals[i].place), viewProjection, clipPlane);
    }
    glUniform1f(at.basicFlash, 0.0f);
    if (world.spear.active) {
        bindSampler(textureUnit::spear, spearTexture->id, at.basicColorTexture);
        drawSprite(*spear, world.spear.pose, viewProjection, clipPlane);
    }
    bindSampler(textureUnit::bird, birdTexture->id, at.basicColorTexture);
    uploadMatrix(at.basicMvp, viewProjection * world.bird.pose);
    bird->draw();

    bindSampler(textureUnit::trees, treeTexture->id, at.basicColorTexture);
    // Every tree is the flame's plant mesh: the plane cuts all or none of them.
    if (!flameSprite->clippedAwayBy(clipPlane)) drawForest(viewProjection, camera.eye, switches);

    bindSampler(textureUnit::flame, fireTexture->id, at.basicColorTexture);
    drawSprite(*flameSprite, flameSprite->model, viewProjection, clipPlane);
}

// The overlays stay sharp: drawn at the window's own resolution.
void Renderer::drawOverlays(const World& world, bool scaled, glm::ivec2 sceneSize, double now) {
    if (scaled) {
        bindTarget(0, {width, height});
        upscaler->draw(sceneTarget->texture, glm::vec2(sceneSize) / glm::vec2(width, height));
    }
    glUseProgram(statusBarProgram->program);
    glUniform1f(at.statusBarHealth, world.player.health);
    statusBar->draw();
    glUseProgram(crosshairProgram->program);
    crosshair->draw();
    feedback->draw(now, {width, height});
}
