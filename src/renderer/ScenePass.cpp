#include "renderer/ScenePass.h"

#include "AssetManifest.h"
#include "gl/ShaderProgram.h"
#include "gl/Texture.h"
#include "landscape/CrossedSprite.h"
#include "landscape/Forest.h"
#include "landscape/Terrain.h"
#include "objects/Animal.h"
#include "objects/BirdMesh.h"
#include "objects/Spear.h"
#include "renderer/PassSteps.h"
#include "renderer/TextureUnit.h"
#include "rules/SceneLayout.h"
#include "rules/TreeSlots.h"
#include "view/Frustum.h"

namespace {

// The fire has always run three times as fast as the clock: it moved on in
// each of the frame's three scene renders.
constexpr float fireTimeScale = 3.0f;

// A hit animal flashes at once and fades back within a fifth of a second.
constexpr double flashSeconds = 0.2;

// Falls in a straight line from 1 to 0: a hit 0.05 s ago gives 1 - 0.05 / 0.2 = 0.75. A hit time
// later than the frame's gives 0, so the share stays within 0 to 1.
float flashShare(double sinceHit) {
    if (sinceHit < 0.0 || sinceHit >= flashSeconds) return 0.0f;
    return static_cast<float>(1.0 - sinceHit / flashSeconds);
}

glm::mat4 translated(glm::mat4 model, double x, double y, double z) {
    model[3] = glm::vec4(static_cast<float>(x), static_cast<float>(y), static_cast<float>(z), 1.0f);
    return model;
}

// The embers rise from just off the valley's fire place, taken as floats first.
glm::vec3 emberPlace(const World& world) {
    const auto nudged = [](double coordinate) {
        return static_cast<float>(static_cast<double>(static_cast<float>(coordinate)) - 0.03);
    };
    const GroundSpot at = world.valley().fireSpot();
    return {nudged(at.x), static_cast<float>(world.noise().groundHeight(at.x, at.z, 0.0)), nudged(at.z)};
}

}  // namespace

ScenePass::ScenePass(const World& world) : fire(emberPlace(world)) {
    loadPrograms();
    loadTextures();
    buildGround(world);
    buildMeshes();
    glBindTexture(GL_TEXTURE_2D, 0);
    fire.init();
    placeFire(world);
}

// The old ground goes first, so the two are never held at once.
void ScenePass::rebuildGround(const World& world) {
    trees.reset();
    terrain.reset();
    buildGround(world);
    placeFire(world);
}

// Defined here, where the includes above complete the types that a unique_ptr must be able to
// delete.
ScenePass::~ScenePass() = default;

void ScenePass::loadPrograms() {
    basicProgram = makeBasicShader();
    terrainProgram = makeTerrainShader();
    at.terrainCameraPosition = terrainProgram->uniformLocation("cameraPosition");
    at.terrainMvp = terrainProgram->uniformLocation("MVP");
    at.terrainDepthBiasMvp = terrainProgram->uniformLocation("DepthBiasMVP");
    at.terrainShadowMap = terrainProgram->uniformLocation("shadowMap");
    at.terrainPlane = terrainProgram->uniformLocation("plane");
    at.terrainTexHigh = terrainProgram->uniformLocation("texHigh");
    at.terrainTexLow = terrainProgram->uniformLocation("texLow");
    at.basicMvp = basicProgram->uniformLocation("MVP");
    at.basicColorTexture = basicProgram->uniformLocation("color_texture");
    at.basicPlane = basicProgram->uniformLocation("plane");
    at.basicInstanced = basicProgram->uniformLocation("instanced");
    at.basicFlash = basicProgram->uniformLocation("flash");
}

void ScenePass::loadTextures() {
    treeTexture = makeGameTexture(assets::tree.name);
    bearTexture = makeGameTexture(assets::bear.name);
    rockTexture = makeGameTexture(assets::rockGround.name);
    grassGroundTexture = makeGameTexture(assets::grassGround.name);
    spearTexture = makeGameTexture(assets::spear.name);
    birdTexture = makeGameTexture(assets::bird.name);
    particleTexture = makeGameTexture(assets::glow.name);
    fireTexture = makeGameTexture(assets::flame.name);
}

void ScenePass::buildGround(const World& world) {
    ++groundNumber;
    terrain = std::make_unique<Terrain>(terrainProgram.get(), world.noise(), scene::gridColumns, scene::gridRows);
    trees =
        std::make_unique<Forest>(terrain.get(), basicProgram.get(), world.valley().treesSeed(), TreeSlots::threshold);
}

void ScenePass::buildMeshes() {
    flameSprite = std::make_unique<CrossedSprite>(basicProgram.get());
    spear = std::make_unique<Spear>(basicProgram.get());
    bird = std::make_unique<BirdMesh>(basicProgram.get());
    animal = std::make_unique<Animal>(basicProgram.get());
}

// The flame stands on the fire's place, and the embers rise beside it.
void ScenePass::placeFire(const World& world) {
    const GroundSpot at = world.valley().fireSpot();
    flameSprite->setModel(translated(flameSprite->model(), at.x, world.noise().groundHeight(at.x, at.z, 0.23), at.z));
    fire.moveTo(emberPlace(world));
}

std::array<const Texture*, ScenePass::sampledImageCount> ScenePass::sampledImages() const {
    return {treeTexture.get(),  bearTexture.get(), rockTexture.get(), grassGroundTexture.get(),
            spearTexture.get(), birdTexture.get(), fireTexture.get()};
}

void ScenePass::applyTextureFiltering(bool nearest) {
    for (const Texture* texture : sampledImages())
        if (texture) texture->setNearestSampling(nearest);
}

ShadowCasters ScenePass::shadowCasters() const { return {*trees, groundNumber, *animal, *treeTexture}; }

void ScenePass::flashAnimal(int index, double now) {
    // An index outside the array is ignored. A new hit overwrites the old time, which restarts the
    // fade at full strength; `now` must come from the same clock as beginFrame's.
    if (index >= 0 && index < static_cast<int>(animalHitTimes.size()))
        animalHitTimes[static_cast<std::size_t>(index)] = now;
}

void ScenePass::advance(float seconds) { fire.advance(seconds * fireTimeScale); }

void ScenePass::beginFrame(const World& world, double now) {
    frameNow = now;
    bird->showWings(world.bird().tipHeight());
}

void ScenePass::render(const World& world, const Camera& camera, const glm::vec4& clipPlane, const glm::mat4& drawnPart,
                       const RenderSwitches& switches, const ShadowPass& shadow) {
    const glm::mat4 viewProjection = camera.projection * camera.view;
    const View view{camera, viewProjection, drawnPart, drawnPart * viewProjection, clipPlane};
    // Without blending the cut-out sprites look the same drawn before the
    // ground, and then the ground they hide is never shaded. Blended, their
    // edges must fall on the ground already drawn.
    if (switches.transparency) {
        drawGround(view, shadow);
        drawSprites(world, view, switches);
    } else {
        drawSprites(world, view, switches);
        drawGround(view, shadow);
    }
    // Through the camera's own matrices: the reflection's camera differs from
    // the eye it was made from only in its view.
    fire.render(camera.projection, camera.view, drawnPart, {textureUnit::particles, particleTexture->id()});
}

void ScenePass::drawGround(const View& view, const ShadowPass& shadow) {
    terrainProgram->use();
    bindSampler(textureUnit::rock, rockTexture->id(), at.terrainTexHigh);
    bindSampler(textureUnit::grass, grassGroundTexture->id(), at.terrainTexLow);
    uploadMatrix(at.terrainMvp, view.viewProjection * terrain->model());
    uploadVector(at.terrainCameraPosition, view.camera.eye);
    uploadMatrix(at.terrainDepthBiasMvp, shadow.depthBiasMvp(terrain->model()));
    uploadVector(at.terrainPlane, view.clipPlane);
    bindSampler(textureUnit::shadowMap, shadow.depthTexture(), at.terrainShadowMap);
    terrain->drawVisible(Frustum(view.culling * terrain->model(), view.clipPlane), view.camera.eye);
}

void ScenePass::drawForest(const View& view, const RenderSwitches& switches) {
    const glm::vec3 eye = view.camera.eye;
    std::vector<int> drawn = trees->drawnSlots(view.culling, treeCullingCentre(eye, switches));
    // Unblended, near trees set the depth first and what they hide can fail the depth test.
    if (!switches.transparency) trees->sortNearestFirst(drawn, eye);
    trees->draw(view.viewProjection, drawn, at.basicInstanced);
}

// The sprite shader clips in the mesh's own coordinates: below the water the
// sprites of the refraction image are cut away whole, and need not be drawn.
void ScenePass::drawSprite(SceneObject& object, const glm::mat4& model, const View& view) {
    if (object.clippedAwayBy(view.clipPlane)) return;
    // Sets the uniform on the program in use: the caller must already have basicProgram active and
    // the sprite's image bound.
    uploadMatrix(at.basicMvp, view.viewProjection * model);
    object.draw();
}

void ScenePass::drawAnimals(const World& world, const View& view) {
    bindSampler(textureUnit::bear, bearTexture->id(), at.basicColorTexture);
    for (std::size_t i = 0; i < world.animals().size(); ++i) {
        uploadFloat(at.basicFlash, animalFlashShare * flashShare(frameNow - animalHitTimes[i]));
        drawSprite(*animal, Animal::modelAt(world.animals()[i].place), view);
    }
    uploadFloat(at.basicFlash, 0.0f);
}

void ScenePass::drawSprites(const World& world, const View& view, const RenderSwitches& switches) {
    basicProgram->use();
    uploadVector(at.basicPlane, view.clipPlane);
    drawAnimals(world, view);
    if (world.spear().active) {
        bindSampler(textureUnit::spear, spearTexture->id(), at.basicColorTexture);
        drawSprite(*spear, world.spear().pose, view);
    }
    bindSampler(textureUnit::bird, birdTexture->id(), at.basicColorTexture);
    uploadMatrix(at.basicMvp, view.viewProjection * world.bird().pose);
    bird->draw();

    bindSampler(textureUnit::trees, treeTexture->id(), at.basicColorTexture);
    // Every tree is the flame's plant mesh: the plane cuts all or none of them.
    if (!flameSprite->clippedAwayBy(view.clipPlane)) drawForest(view, switches);

    bindSampler(textureUnit::flame, fireTexture->id(), at.basicColorTexture);
    drawSprite(*flameSprite, flameSprite->model(), view);
}
