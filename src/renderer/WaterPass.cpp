#include "renderer/WaterPass.h"

#include "AssetManifest.h"
#include "generated/ShadingConstants.h"
#include "gl/ColorTarget.h"
#include "gl/ShaderProgram.h"
#include "gl/Texture.h"
#include "landscape/Terrain.h"
#include "landscape/Water.h"
#include "renderer/PassSteps.h"
#include "renderer/TextureUnit.h"
#include "rules/SceneLayout.h"

#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/type_ptr.hpp>

#include <algorithm>

namespace {

// The ripples move this share of the distortion map a second.
constexpr float waveSpeed = 0.03f;

// The water images are cut 0.8 below the water (the reflection keeps what
// lies above) and 0.5 above it (the refraction keeps what lies below).
constexpr double reflectionCut = scene::waterLevel - 0.8;
constexpr double refractionCut = scene::waterLevel + 0.5;
const glm::vec4 reflectionClipPlane(0.0f, 1.0f, 0.0f, static_cast<float>(-reflectionCut));
const glm::vec4 refractionClipPlane(0.0f, -1.0f, 0.0f, static_cast<float>(refractionCut));

// Cells of the refraction image that no water can read are given the nearest
// depth, so everything drawn there fails the depth test before it is shaded.
// A grid of 40 by 24 cells: 32 by 30 texels each at 1280 by 720.
constexpr int maskColumns = 40;
constexpr int maskRows = 24;

// The water reads its images at most the ripples' reach away from where the
// surface points, and a linear lookup touches one texel more.
glm::vec2 lookupReach(glm::ivec2 size) { return glm::vec2(shading::waveStrength) + 1.5f / glm::vec2(size); }

glm::ivec4 pixelRect(glm::vec2 min, glm::vec2 max, glm::ivec2 size) {
    const glm::vec2 scale(size);
    const glm::ivec2 from = glm::clamp(glm::ivec2(glm::floor(min * scale)), glm::ivec2(0), size);
    const glm::ivec2 to = glm::clamp(glm::ivec2(glm::ceil(max * scale)), glm::ivec2(0), size);
    return {from, to - from};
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

}  // namespace

WaterPass::WaterPass(const Terrain& terrain, int width, int height) {
    program = makeWaterShader();
    lookUpLocations();
    dudvTexture = makeGameTexture(assets::waterDistortion.name);
    normalTexture = makeGameTexture(assets::waterNormals.name);
    surface = std::make_unique<Water>(program.get(), scene::gridColumns, scene::gridRows, scene::waterLevel);
    mapLakes(terrain);
    createTargets(width, height);
}

void WaterPass::mapLakes(const Terrain& terrain) {
    lakes = std::make_unique<LakeMap>(terrain.vertices(), scene::gridColumns, scene::gridRows,
                                      static_cast<float>(scene::waterLevel));
}

WaterPass::~WaterPass() = default;

void WaterPass::lookUpLocations() {
    at.cameraPosition = program->uniformLocation("cameraPosition");
    at.mvp = program->uniformLocation("MVP");
    at.model = program->uniformLocation("model");
    at.view = program->uniformLocation("view");
    at.projection = program->uniformLocation("projection");
    at.reflectionTexture = program->uniformLocation("reflectionTexture");
    at.refractionTexture = program->uniformLocation("refractionTexture");
    at.dudvMap = program->uniformLocation("dudvMap");
    at.normalMap = program->uniformLocation("normalMap");
    at.moveFactor = program->uniformLocation("moveFactor");
    at.reflectionRegion = program->uniformLocation("reflectionRegion");
    at.refractionRegion = program->uniformLocation("refractionRegion");
}

void WaterPass::advance(float seconds) { moveFactor = Water::advanceMoveFactor(moveFactor, waveSpeed * seconds); }

bool WaterPass::fits(int width, int height) const { return width == refractionWidth && height == refractionHeight; }

void WaterPass::createTargets(int width, int height) {
    reflectionWidth = std::max(1, width / 4);
    reflectionHeight = std::max(1, height / 4);
    refractionWidth = width;
    refractionHeight = height;
    reflectionTarget = std::make_unique<ColorTarget>(reflectionWidth, reflectionHeight);
    glBindTexture(GL_TEXTURE_2D, 0);
    refractionTarget = std::make_unique<ColorTarget>(refractionWidth, refractionHeight);
}

// With no water in view nothing reads the images this frame.
void WaterPass::beginFrame(const Camera& camera, const NoiseGenerator& noise, const FrameQuality& quality,
                           bool solidGround) {
    nextReflectionRegion = scaledSize(reflectionWidth, reflectionHeight, quality.scale);
    const float refractionScale = quality.halfRefraction() ? 0.5f * quality.scale : quality.scale;
    nextRefractionRegion = scaledSize(refractionWidth, refractionHeight, refractionScale);
    const glm::vec3 eye = camera.eye;
    const glm::mat4 viewProjection = camera.projection * camera.view;
    const ScreenArea whole{false, glm::vec2(0.0f), glm::vec2(1.0f)};
    lakeMapHolds = solidGround && lakes->holdsFrom(eye, noise.groundHeight(eye.x, eye.z, 0.0));
    waterArea = lakeMapHolds ? lakes->screenArea(viewProjection) : whole;
    mirrorArea = lakeMapHolds ? lakes->mirrorArea(viewProjection, eye.y, lookupReach(nextReflectionRegion)) : whole;
}

Camera WaterPass::reflectionCamera(const Camera& camera) {
    const float offset = static_cast<float>((static_cast<double>(camera.eye.y) - scene::lowestEye) * 2.0);
    Camera raised = camera;
    raised.view = glm::translate(camera.view, glm::vec3(0.0f, -offset, 0.0f));
    return raised;
}

// Clipped to what lies above the water.
void WaterPass::renderReflection(const Camera& camera, const SceneDrawing& drawScene) {
    reflectionRegion = nextReflectionRegion;
    bindTarget(reflectionTarget->framebuffer(), reflectionRegion);
    if (waterArea.empty || mirrorArea.empty) return;
    const glm::ivec4 read = pixelRect(mirrorArea.min, mirrorArea.max, reflectionRegion);
    if (read.z <= 0 || read.w <= 0) return;
    scissorTo(read);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    drawScene(reflectionCamera(camera), reflectionClipPlane, narrowedTo(read, reflectionRegion));
    glDisable(GL_SCISSOR_TEST);
}

// Only where the water can read it: inside the lakes' screen area and the
// ripples' reach around it, and there only in the cells near a lake.
void WaterPass::renderRefraction(const Camera& camera, const SceneDrawing& drawScene) {
    refractionRegion = nextRefractionRegion;
    bindTarget(refractionTarget->framebuffer(), refractionRegion);
    if (waterArea.empty) return;
    const glm::ivec2 size = refractionRegion;
    const glm::vec2 reach = lookupReach(size);
    const glm::ivec4 read = pixelRect(waterArea.min - reach, waterArea.max + reach, size);
    scissorTo(read);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    if (lakeMapHolds)
        blockUnread(lakes->screenMask(camera.projection * camera.view, reach, maskColumns, maskRows), size);
    scissorTo(read);
    drawScene(camera, refractionClipPlane, narrowedTo(read, size));
    glDisable(GL_SCISSOR_TEST);
}

void WaterPass::drawSurface(const Camera& camera) {
    program->use();
    uploadMatrix(at.view, camera.view);
    uploadMatrix(at.projection, camera.projection);
    uploadMatrix(at.mvp, camera.projection * camera.view * surface->model());
    glUniform3fv(at.cameraPosition, 1, glm::value_ptr(camera.eye));
    uploadMatrix(at.model, surface->model());
    bindImages();
    glUniform1f(at.moveFactor, moveFactor);
    glUniform2fv(at.reflectionRegion, 1,
                 glm::value_ptr(glm::vec2(reflectionRegion) / glm::vec2(reflectionWidth, reflectionHeight)));
    glUniform2fv(at.refractionRegion, 1,
                 glm::value_ptr(glm::vec2(refractionRegion) / glm::vec2(refractionWidth, refractionHeight)));
    if (waterArea.empty) return;
    // Where the map holds, the surface outside its patches lies under the
    // ground drawn before it: only the patches in view are sent.
    if (!lakeMapHolds) {
        surface->draw();
        return;
    }
    lakes->rangesInView(camera.projection * camera.view, surfaceInView);
    surface->drawRanges(GL_TRIANGLES, surfaceInView);
}

void WaterPass::bindImages() {
    bindSampler(textureUnit::reflection, reflectionTarget->texture(), at.reflectionTexture);
    bindSampler(textureUnit::refraction, refractionTarget->texture(), at.refractionTexture);
    bindSampler(textureUnit::waterDistortion, dudvTexture->id(), at.dudvMap);
    bindSampler(textureUnit::waterNormals, normalTexture->id(), at.normalMap);
}
