#include "renderer/ShadowPass.h"

#include "console/FatalError.h"
#include "files/UsualWindow.h"
#include "generated/ShadingConstants.h"
#include "gl/ShaderProgram.h"
#include "gl/ShadowCache.h"
#include "gl/ShadowTarget.h"
#include "gl/Texture.h"
#include "landscape/Forest.h"
#include "objects/Animal.h"
#include "renderer/PassSteps.h"
#include "renderer/TextureUnit.h"

#include <glm/gtc/matrix_transform.hpp>

namespace {

// 30 is deliberately taken as radians: the negative tangent of the half-angle
// turns the light's picture by half a turn, and the shadow lookups share it.
constexpr float lightFieldOfView = 30.0f;
constexpr float lightNear = 0.01f;
constexpr float lightFar = 20.0f;
// The light's picture keeps the shape of the default window whatever the window.
constexpr float lightAspect = static_cast<float>(UsualWindow::width) / static_cast<float>(UsualWindow::height);

}  // namespace

ShadowPass::ShadowPass() {
    lightView = glm::lookAt(shading::lightPosition, glm::vec3(0.0f), glm::vec3(0.0f, 1.0f, 0.0f));
    lightProjection = glm::perspective(lightFieldOfView, lightAspect, lightNear, lightFar);
    biasMatrix =
        glm::mat4(0.5f, 0.0f, 0.0f, 0.0f, 0.0f, 0.5f, 0.0f, 0.0f, 0.0f, 0.0f, 0.5f, 0.0f, 0.5f, 0.5f, 0.5f, 1.0f);
    program = makeShaderPair("shadowMap");
    at.colorTexture = program->uniformLocation("color_texture");
    at.instanced = program->uniformLocation("instanced");
    at.depthMvp = program->uniformLocation("depthMVP");
    treeShadow = std::make_unique<ShadowCache>(mapSize);
    shadowTarget = std::make_unique<ShadowTarget>(mapSize);
    if (!shadowTarget->complete() || !treeShadow->complete()) fatalError("Framebuffer not ok");
}

ShadowPass::~ShadowPass() = default;

void ShadowPass::redrawTrees() { treeShadow->invalidate(); }

GLuint ShadowPass::depthTexture() const { return shadowTarget->depthTexture(); }

glm::mat4 ShadowPass::depthBiasMvp(const glm::mat4& model) const {
    return biasMatrix * (lightProjection * lightView * model);
}

void ShadowPass::render(const World& world, glm::vec3 eye, const RenderSwitches& switches, const ShadowCasters& casters,
                        glm::ivec2 windowSize) {
    glViewport(0, 0, mapSize, mapSize);
    program->use();
    if (switches.shadows) {
        drawCasters(world, eye, switches, casters);
    } else {
        treeShadow->forgetCopy();
        glBindFramebuffer(GL_FRAMEBUFFER, shadowTarget->framebuffer());
        glClearDepth(1.0);
        glClear(GL_DEPTH_BUFFER_BIT);
    }
    bindTarget(0, windowSize);
}

void ShadowPass::drawCasters(const World& world, glm::vec3 eye, const RenderSwitches& switches,
                             const ShadowCasters& casters) {
    // The animal is cut out by the tree image too, as it always was: bound
    // here, since the kept trees are not drawn every frame.
    bindSampler(textureUnit::trees, casters.treeTexture.id(), at.colorTexture);
    updateTreeShadow(eye, switches, casters);
    treeShadow->copyTo(*shadowTarget);
    glBindFramebuffer(GL_FRAMEBUFFER, shadowTarget->framebuffer());
    // Only the first animal casts a shadow, as it always has.
    const glm::mat4 depthMvp = lightProjection * lightView * Animal::modelAt(world.animals()[0].place);
    uploadMatrix(at.depthMvp, depthMvp);
    drawAnimalShadow(casters.animal, depthMvp);
}

// The next frame restores only what the animal covered: its drawing is held
// to the texels its box may cover, which leaves it as it was.
void ShadowPass::drawAnimalShadow(Animal& animal, const glm::mat4& depthMvp) {
    const auto& bounds = animal.meshBounds();
    const glm::ivec4 rect =
        bounds ? treeShadow->footprint(depthMvp, bounds->min, bounds->max) : glm::ivec4(0, 0, mapSize, mapSize);
    treeShadow->drawnOver(rect);
    scissorTo(rect);
    animal.draw();
    glDisable(GL_SCISSOR_TEST);
}

void ShadowPass::updateTreeShadow(glm::vec3 eye, const RenderSwitches& switches, const ShadowCasters& casters) {
    const glm::mat4 lightViewProjection = lightProjection * lightView;
    const std::vector<int> drawn = casters.trees.drawnSlots(lightViewProjection, treeCullingCentre(eye, switches));
    if (!treeShadow->replace(casters.ground, drawn)) return;
    treeShadow->beginDrawing();
    casters.trees.draw(lightViewProjection, drawn, at.instanced);
}
