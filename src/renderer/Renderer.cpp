#include "renderer/Renderer.h"

#include "AssetManifest.h"
#include "hud/Crosshair.h"
#include "hud/ScreenFeedback.h"
#include "hud/StatusBar.h"
#include "objects/Animal.h"
#include "objects/Animation.h"
#include "objects/Spear.h"
#include "render/ColorTarget.h"
#include "render/FatalError.h"
#include "render/ShaderProgram.h"
#include "render/ShadowCache.h"
#include "render/ShadowTarget.h"
#include "render/Texture.h"
#include "render/Upscaler.h"
#include "rules/SceneLayout.h"
#include "world/Grass.h"
#include "world/PlantGenerator.h"
#include "world/Terrain.h"
#include "world/Water.h"

#include <glm/gtc/matrix_transform.hpp>

#include <algorithm>

namespace {

const glm::mat4 identity(1.0f);

// 30 is deliberately taken as radians: the negative tangent of the half-angle
// turns the light's picture by half a turn, and the shadow lookups share it.
constexpr float lightFieldOfView = 30.0f;
constexpr float lightNear = 0.01f;
constexpr float lightFar = 20.0f;
// The light's picture keeps the shape of the default window whatever the window.
constexpr float lightAspect = 1280.0f / 720.0f;

// The ripples move this share of the distortion map a second.
constexpr float waveSpeed = 0.03f;

// The fire has always run three times as fast as the clock: it moved on in
// each of the frame's three scene renders.
constexpr float fireTimeScale = 3.0f;

// A program that could not be built ends the game at once, with the reason as
// its loader gave it.
std::unique_ptr<ShaderProgram> required(std::unique_ptr<ShaderProgram> program) {
    if (!program->built) fatalError(program->failure);
    return program;
}

void setTranslation(glm::mat4& model, double x, double y, double z) {
    model[3] = glm::vec4(static_cast<float>(x), static_cast<float>(y), static_cast<float>(z), 1.0f);
}

}  // namespace

Renderer::Renderer(const World& world, int width, int height) : width(width), height(height) {
    lightView = glm::lookAt(shading::lightPosition, glm::vec3(0.0f), glm::vec3(0.0f, 1.0f, 0.0f));
    lightProjection = glm::perspective(lightFieldOfView, lightAspect, lightNear, lightFar);
    biasMatrix = glm::mat4(0.5f, 0.0f, 0.0f, 0.0f,
                           0.0f, 0.5f, 0.0f, 0.0f,
                           0.0f, 0.0f, 0.5f, 0.0f,
                           0.5f, 0.5f, 0.5f, 1.0f);
    loadPrograms();
    loadTextures();
    buildMeshes(world);
    glBindTexture(GL_TEXTURE_2D, 0);
    createColorTargets();
    upscaler = std::make_unique<Upscaler>(*upscaleProgram);
    createShadowTarget();
    if (fire.init()) placeFire(world.noise());
}

// The embers rise from just off the fire's own place, taken as floats first.
void Renderer::placeFire(const NoiseGenerator& noise) {
    const auto nudged = [](double coordinate) {
        return static_cast<float>(static_cast<double>(static_cast<float>(coordinate)) - 0.03);
    };
    const glm::vec3 place(nudged(scene::fireX),
                          static_cast<float>(noise.groundHeight(scene::fireX, scene::fireZ, 0.0)),
                          nudged(scene::fireZ));
    fire.setGeneratorProperties(place, glm::vec3(0.0f), glm::vec3(0.05f), glm::vec3(0.0f, 0.04f, 0.0f),
                                glm::vec3(1.0f, 0.8f, 0.3f), 0.8f, 2.0f, 0.05f);
}

Renderer::~Renderer() = default;

void Renderer::loadPrograms() {
    basicProgram = required(makeBasicShader());
    terrainProgram = required(makeTerrainShader());
    waterProgram = required(makeWaterShader());
    shadowProgram = required(makeShaderPair("shadowMap"));
    statusBarProgram = required(makeShaderPair("statusBar"));
    crosshairProgram = required(makeShaderPair("crosshair"));
    upscaleProgram = required(makeShaderPair("upscale"));

    at.terrainCameraPosition = terrainProgram->uniformLocation("cameraPosition");
    at.terrainMvp = terrainProgram->uniformLocation("MVP");
    at.terrainDepthBiasMvp = terrainProgram->uniformLocation("DepthBiasMVP");
    at.terrainShadowMap = terrainProgram->uniformLocation("shadowMap");
    at.terrainPlane = terrainProgram->uniformLocation("plane");
    at.terrainTexHigh = terrainProgram->uniformLocation("texHigh");
    at.terrainTexLow = terrainProgram->uniformLocation("texLow");
    at.waterCameraPosition = waterProgram->uniformLocation("cameraPosition");
    at.waterMvp = waterProgram->uniformLocation("MVP");
    at.waterModel = waterProgram->uniformLocation("model");
    at.waterView = waterProgram->uniformLocation("view");
    at.waterProjection = waterProgram->uniformLocation("projection");
    at.waterReflectionTexture = waterProgram->uniformLocation("reflectionTexture");
    at.waterRefractionTexture = waterProgram->uniformLocation("refractionTexture");
    at.waterDudvMap = waterProgram->uniformLocation("dudvMap");
    at.waterNormalMap = waterProgram->uniformLocation("normalMap");
    at.waterMoveFactor = waterProgram->uniformLocation("moveFactor");
    at.waterReflectionRegion = waterProgram->uniformLocation("reflectionRegion");
    at.waterRefractionRegion = waterProgram->uniformLocation("refractionRegion");
    at.basicMvp = basicProgram->uniformLocation("MVP");
    at.basicColorTexture = basicProgram->uniformLocation("color_texture");
    at.basicPlane = basicProgram->uniformLocation("plane");
    at.basicInstanced = basicProgram->uniformLocation("instanced");
    at.basicFlash = basicProgram->uniformLocation("flash");
    at.shadowColorTexture = shadowProgram->uniformLocation("color_texture");
    at.shadowInstanced = shadowProgram->uniformLocation("instanced");
    at.shadowDepthMvp = shadowProgram->uniformLocation("depthMVP");
    at.statusBarHealth = statusBarProgram->uniformLocation("health");
}

void Renderer::loadTextures() {
    treeTexture = makeGameTexture(assets::tree.name);
    bearTexture = makeGameTexture(assets::bear.name);
    rockTexture = makeGameTexture(assets::rockGround.name);
    grassGroundTexture = makeGameTexture(assets::grassGround.name);
    dudvTexture = makeGameTexture(assets::waterDistortion.name);
    waterNormalTexture = makeGameTexture(assets::waterNormals.name);
    spearTexture = makeGameTexture(assets::spear.name);
    birdTexture = makeGameTexture(assets::bird.name);
    particleTexture = makeGameTexture(assets::glow.name);
    fireTexture = makeGameTexture(assets::flame.name);
}

void Renderer::buildMeshes(const World& world) {
    const NoiseGenerator& noise = world.noise();
    terrain = std::make_unique<Terrain>(identity, terrainProgram.get(), noise, scene::gridColumns, scene::gridRows);
    water = std::make_unique<Water>(identity, waterProgram.get(), scene::gridColumns, scene::gridRows,
                                    scene::waterLevel);
    lakes = std::make_unique<LakeMap>(terrain->vertices, scene::gridColumns, scene::gridRows,
                                      static_cast<float>(scene::waterLevel));
    statusBar = std::make_unique<StatusBar>(identity, statusBarProgram.get());
    crosshair = std::make_unique<Crosshair>(identity, crosshairProgram.get());
    feedback = std::make_unique<ScreenFeedback>();
    trees = std::make_unique<PlantGenerator>(terrain.get(), basicProgram.get(), 5, 9);
    flameSprite = std::make_unique<Grass>(identity, basicProgram.get());
    setTranslation(flameSprite->model, scene::fireX, noise.groundHeight(scene::fireX, scene::fireZ, 0.23),
                   scene::fireZ);
    spear = std::make_unique<Spear>(basicProgram.get());
    bird = std::make_unique<Animation>(basicProgram.get());
    animal = std::make_unique<Animal>(basicProgram.get());
}

// The scene's own images; the water's maps and the particles keep their filtering.
void Renderer::applyTextureFiltering(bool nearest) {
    for (const auto* texture : {&treeTexture, &bearTexture, &rockTexture, &grassGroundTexture,
                                &spearTexture, &birdTexture, &fireTexture})
        if (*texture) (*texture)->setNearestSampling(nearest);
    // The trees' shadow drops texels by the tree texture's alpha as sampled.
    if (treeShadow) treeShadow->invalidate();
}

void Renderer::flashAnimal(int index, double now) {
    if (index >= 0 && index < static_cast<int>(animalHitTimes.size())) animalHitTimes[static_cast<std::size_t>(index)] = now;
}

void Renderer::advance(float seconds) {
    fire.advance(seconds * fireTimeScale);
    // The updates run with rasterising off; the passes draw.
    glDisable(GL_RASTERIZER_DISCARD);
    moveFactor = Water::advanceMoveFactor(moveFactor, waveSpeed * seconds);
}

// The reflection is a quarter of the window each way: the ripples blur it anyway.
void Renderer::createColorTargets() {
    reflectionWidth = std::max(1, width / 4);
    reflectionHeight = std::max(1, height / 4);
    refractionWidth = width;
    refractionHeight = height;
    sceneTarget = std::make_unique<ColorTarget>(width, height, GL_RGBA8);
    reflectionTarget = std::make_unique<ColorTarget>(reflectionWidth, reflectionHeight);
    glBindTexture(GL_TEXTURE_2D, 0);
    refractionTarget = std::make_unique<ColorTarget>(refractionWidth, refractionHeight);
}

void Renderer::followWindowSize(int windowWidth, int windowHeight) {
    if (windowWidth <= 0 || windowHeight <= 0) return;
    width = windowWidth;
    height = windowHeight;
    if (width == refractionWidth && height == refractionHeight) return;
    createColorTargets();
}

void Renderer::createShadowTarget() {
    // Made first, so that the map's framebuffer is the one left bound.
    treeShadow = std::make_unique<ShadowCache>(scene::shadowMapSize);
    shadowTarget = std::make_unique<ShadowTarget>(scene::shadowMapSize);
    if (!shadowTarget->complete || !treeShadow->target.complete) fatalError("Framebuffer not ok");
}
