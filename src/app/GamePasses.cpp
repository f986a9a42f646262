#include "app/Game.h"
#include "app/InputFlags.h"
#include "objects/Animal.h"
#include "objects/Animation.h"
#include "objects/Spear.h"
#include "render/ColorTarget.h"
#include "render/Frustum.h"
#include "render/ShaderProgram.h"
#include "render/ShadowCache.h"
#include "render/ShadowTarget.h"
#include "render/Texture.h"
#include "world/Grass.h"
#include "world/PlantGenerator.h"
#include "world/Terrain.h"
#include "world/Water.h"

#include <glm/gtc/type_ptr.hpp>

namespace {

void bindTexture(int unit, GLuint texture) {
    glActiveTexture(GL_TEXTURE0 + unit);
    glBindTexture(GL_TEXTURE_2D, texture);
}

void bindSampler(int unit, GLuint texture, GLint location) {
    bindTexture(unit, texture);
    glUniform1i(location, unit);
}

void uploadMatrix(GLint location, const glm::mat4& matrix) {
    glUniformMatrix4fv(location, 1, GL_FALSE, glm::value_ptr(matrix));
}

// Culling is switched off by handing the trees a camera at y = -100.
glm::vec3 treeCullingCentre(glm::vec3 eye) {
    return cullingEnabled ? eye : glm::vec3(0.0f, -100.0f, 0.0f);
}

// The sprite shader clips in the mesh's own coordinates: below the water the
// sprites of the refraction image are cut away whole, and need not be drawn.
void drawUnlessClipped(SceneObject& object, const glm::vec4& plane) {
    if (!object.clippedAwayBy(plane)) object.draw();
}

}  // namespace

void Game::renderScene(float seconds) {
    viewProjection = projection * view;
    // Without blending the cut-out sprites look the same drawn before the
    // ground, and then the ground they hide is never shaded. Blended, their
    // edges must fall on the ground already drawn.
    if (transparencyEnabled) {
        drawGround();
        drawSprites();
    } else {
        drawSprites();
        drawGround();
    }

    advanceFire(seconds);
    if (fire.initialized) {
        glEnable(GL_BLEND);
        glBlendFunc(GL_SRC_ALPHA, GL_ONE);
        glDepthMask(GL_FALSE);
        glDisable(GL_RASTERIZER_DISCARD);
        glUseProgram(fire.renderProgram->program);
    }
    bindSampler(0, particleTexture->id, fire.samplerLocation);
    fire.renderParticles();
    endFire();
}

void Game::skipScene(float seconds) {
    advanceFire(seconds);
    // As drawing the particles would have left it.
    glDisable(GL_RASTERIZER_DISCARD);
    endFire();
}

// Each of the frame's three scene renders hands the fire the whole frame's
// time, so the embers live a third as long as their lifetimes say, as they
// always have; they advance in fixed updates, and at 60 frames a second each
// render gets exactly one and draws the fire as it stands after it.
void Game::advanceFire(float seconds) {
    fire.setGeneratorProperties(
        glm::vec3(static_cast<float>(static_cast<double>(firePosition.x) - 0.03), firePosition.y,
                  static_cast<float>(static_cast<double>(firePosition.z) - 0.03)),
        glm::vec3(0.0f), glm::vec3(0.05f), glm::vec3(0.0f, 0.04f, 0.0f),
        glm::vec3(1.0f, 0.8f, 0.3f), 0.8f, 2.0f, 0.05f);
    fire.setMatrices(&projection, position, lookTarget, up);
    fire.advance(seconds);
}

// The particles leave additive blending behind; give the rest of the frame
// back the blending the transparency switch asked for.
void Game::endFire() {
    if (transparencyEnabled)
        glEnable(GL_BLEND);
    else
        glDisable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
}

void Game::renderShadowMap() {
    glViewport(0, 0, scene::shadowMapSize, scene::shadowMapSize);
    glUseProgram(shadowProgram->program);
    if (shadowsEnabled) {
        // The animal is cut out by the tree image too, as it always was: bound
        // here, since the kept trees are not drawn every frame.
        bindSampler(3, treeTexture->id, shadowColorTextureLocation);
        updateTreeShadow();
        treeShadow->copyTo(*shadowTarget);
        glBindFramebuffer(GL_FRAMEBUFFER, shadowTarget->framebuffer);
        depthMvp = lightProjection * lightView * models[2];
        uploadMatrix(depthMvpLocation, depthMvp);
        drawAnimalShadow();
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
void Game::drawAnimalShadow() {
    const auto& bounds = animals[0]->meshBounds();
    const glm::ivec4 rect = bounds ? treeShadow->footprint(depthMvp, bounds->min, bounds->max)
                                   : glm::ivec4(0, 0, scene::shadowMapSize, scene::shadowMapSize);
    treeShadow->drawnOver(rect);
    glEnable(GL_SCISSOR_TEST);
    glScissor(rect.x, rect.y, rect.z, rect.w);
    animals[0]->draw();
    glDisable(GL_SCISSOR_TEST);
}

void Game::updateTreeShadow() {
    const glm::mat4 lightViewProjection = lightProjection * lightView;
    const std::vector<int> drawn = trees->drawnSlots(lightViewProjection, treeCullingCentre(position));
    if (!treeShadow->replace(drawn)) return;
    treeShadow->beginDrawing();
    trees->draw(lightViewProjection, drawn, shadowInstancedLocation);
}

void Game::renderWater(float seconds) {
    glUseProgram(waterProgram->program);
    uploadMatrix(waterViewLocation, view);
    uploadMatrix(waterProjectionLocation, projection);
    mvp = projection * view * models[1];
    uploadMatrix(waterMvpLocation, mvp);
    glUniform3fv(waterCameraPositionLocation, 1, glm::value_ptr(position));
    uploadMatrix(waterModelLocation, models[1]);
    bindSampler(0, reflectionTarget->texture, waterReflectionTextureLocation);
    bindSampler(1, refractionTarget->texture, waterRefractionTextureLocation);
    bindSampler(2, dudvTexture->id, waterDudvMapLocation);
    bindSampler(3, waterNormalTexture->id, waterNormalMapLocation);
    moveFactor = Water::advanceMoveFactor(moveFactor, waveSpeed * seconds);
    glUniform1f(waterMoveFactorLocation, moveFactor);
    glUniform2f(waterReflectionRegionLocation,
                static_cast<float>(reflectionRegion.x) / static_cast<float>(reflectionWidth),
                static_cast<float>(reflectionRegion.y) / static_cast<float>(reflectionHeight));
    glUniform2f(waterRefractionRegionLocation,
                static_cast<float>(refractionRegion.x) / static_cast<float>(refractionWidth),
                static_cast<float>(refractionRegion.y) / static_cast<float>(refractionHeight));
    if (!waterArea.empty) water->draw();
}

void Game::drawGround() {
    glUseProgram(terrainProgram->program);
    bindSampler(6, rockTexture->id, terrainTexHighLocation);
    bindSampler(7, grassGroundTexture->id, terrainTexLowLocation);
    mvp = viewProjection * models[0];
    uploadMatrix(terrainMvpLocation, mvp);
    glUniform3fv(terrainCameraPositionLocation, 1, glm::value_ptr(position));
    depthMvp = lightProjection * lightView * models[0];
    depthBiasMvp = biasMatrix * depthMvp;
    uploadMatrix(terrainDepthBiasMvpLocation, depthBiasMvp);
    glUniform4fv(terrainPlaneLocation, 1, glm::value_ptr(clipPlane));
    bindSampler(2, shadowTarget->depthTexture, terrainShadowMapLocation);
    terrain->drawVisible(Frustum(mvp, clipPlane), position);
}

void Game::drawForest(const glm::mat4& viewProjection) {
    std::vector<int> drawn = trees->drawnSlots(viewProjection, treeCullingCentre(position));
    if (!transparencyEnabled) trees->sortNearestFirst(drawn, position);
    trees->draw(viewProjection, drawn, basicInstancedLocation);
}

void Game::drawSprites() {
    glUseProgram(basicProgram->program);
    bindSampler(5, bearTexture->id, basicColorTextureLocation);
    glUniform4fv(basicPlaneLocation, 1, glm::value_ptr(clipPlane));
    for (size_t i = 0; i < animals.size(); ++i) {
        mvp = viewProjection * models[2 + i];
        uploadMatrix(basicMvpLocation, mvp);
        drawUnlessClipped(*animals[i], clipPlane);
    }
    if (spearActive) {
        bindSampler(6, spearTexture->id, basicColorTextureLocation);
        mvp = viewProjection * models[6];
        uploadMatrix(basicMvpLocation, mvp);
        drawUnlessClipped(*spear, clipPlane);
    }
    bindSampler(7, birdTexture->id, basicColorTextureLocation);
    mvp = viewProjection * models[7];
    uploadMatrix(basicMvpLocation, mvp);
    bird->draw();

    bindSampler(3, treeTexture->id, basicColorTextureLocation);
    glUniform4fv(basicPlaneLocation, 1, glm::value_ptr(clipPlane));
    // Every tree is the flame's plant mesh: the plane cuts all or none of them.
    if (!flameSprite->clippedAwayBy(clipPlane))
        drawForest(viewProjection);

    bindSampler(8, fireTexture->id, basicColorTextureLocation);
    mvp = viewProjection * flameSprite->model;
    uploadMatrix(basicMvpLocation, mvp);
    drawUnlessClipped(*flameSprite, clipPlane);
}
