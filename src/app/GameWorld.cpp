/*
 * Builds the world once and sizes the images it is drawn into. Objects are created and placed
 * first, then their matrices are copied into the numbered model slots that the updates and drawing
 * passes use, and the render targets follow. The shader programs must already exist, since the
 * objects take pointers to them. Later window size changes rebuild only the colour targets; the
 * shadow maps have a fixed size.
 */
#include "app/FatalError.h"
#include "app/Game.h"
#include "app/SoundPlayer.h"
#include "hud/Crosshair.h"
#include "hud/StatusBar.h"
#include "objects/Animal.h"
#include "objects/Animation.h"
#include "objects/Spear.h"
#include "render/ColorTarget.h"
#include "render/ShaderProgram.h"
#include "render/ShadowCache.h"
#include "render/ShadowTarget.h"
#include "render/Upscaler.h"
#include "world/Grass.h"
#include "world/PlantGenerator.h"
#include "world/Terrain.h"
#include "world/Water.h"

#include <algorithm>

namespace {

const glm::mat4 identity(1.0f);

// GLM stores matrices by column, so this replaces only the position and keeps any rotation or
// scale.
void setTranslation(glm::mat4& model, double x, double y, double z) {
    model[3] = glm::vec4(static_cast<float>(x), static_cast<float>(y), static_cast<float>(z), 1.0f);
}

}  // namespace

void Game::buildWorld() {
    SoundPlayer::playLoop(SoundPlayer::ambientSoundPath());

    terrain = std::make_unique<Terrain>(identity, terrainProgram.get(), scene::gridColumns,
                                        scene::gridRows);
    water = std::make_unique<Water>(identity, waterProgram.get(), scene::gridColumns,
                                    scene::gridRows, scene::waterLevel);
    // Reads the terrain's vertices, so the terrain has to be built before it.
    lakes = std::make_unique<LakeMap>(terrain->vertices, scene::gridColumns, scene::gridRows,
                                      static_cast<float>(scene::waterLevel));
    statusBar = std::make_unique<StatusBar>(identity, statusBarProgram.get());
    crosshair = std::make_unique<Crosshair>(identity, crosshairProgram.get());
    trees = std::make_unique<PlantGenerator>(terrain.get(), basicProgram.get(), 5, 9);

    flameSprite = std::make_unique<Grass>(identity, basicProgram.get());
    setTranslation(flameSprite->model, scene::fireX, noise.groundHeight(scene::fireX, scene::fireZ, 0.23),
                   scene::fireZ);

    spear = std::make_unique<Spear>(identity, basicProgram.get());
    // The spear starts 0.01 below the player's position on each axis.
    setTranslation(spear->model, static_cast<double>(position.x) - 0.01,
                   static_cast<double>(position.y) - 0.01, static_cast<double>(position.z) - 0.01);

    bird = std::make_unique<Animation>(identity, basicProgram.get());
    setTranslation(bird->model, 6.0, 1.0, 13.8);

    for (size_t i = 0; i < animals.size(); ++i) {
        // Health is cut to a whole number here, while speed is passed on as it is.
        animals[i] = std::make_unique<Animal>(identity, basicProgram.get(),
                                              static_cast<int>(animalBaseHealth), animalBaseSpeed);
        const SpawnPoint spawn = animalSpawnPoints[i];
        setTranslation(animals[i]->model, spawn.x, noise.groundHeight(spawn.x, spawn.z, 0.0),
                       spawn.z);
    }

    // These are copies: moving an object later does not change its slot until it is copied again.
    // Animals fill the slots from 2 up, so a fifth would land on the spear's slot 6.
    models[0] = terrain->model;
    models[1] = water->model;
    for (size_t i = 0; i < animals.size(); ++i) models[2 + i] = animals[i]->model;
    models[6] = spear->model;
    models[7] = bird->model;

    glBindTexture(GL_TEXTURE_2D, 0);
    createColorTargets();
    upscaler = std::make_unique<Upscaler>(*upscaleProgram);
    // A point's dot product with this plane is its height minus the cut, positive above it; the
    // refraction plane has the signs turned round and is positive below its own cut.
    reflectionClipPlane = glm::vec4(0.0f, 1.0f, 0.0f, static_cast<float>(-scene::reflectionCut));
    refractionClipPlane = glm::vec4(0.0f, -1.0f, 0.0f, static_cast<float>(scene::refractionCut));
    createShadowTarget();

    depthMvpLocation = shadowProgram->uniformLocation("depthMVP");
    // Halves each coordinate and adds 0.5, taking the light's clip range of -1 to 1 onto the
    // shadow map's 0 to 1: -1 gives 0, 0 gives 0.5. The last line written is the translation
    // column.
    biasMatrix = glm::mat4(0.5f, 0.0f, 0.0f, 0.0f,
                           0.0f, 0.5f, 0.0f, 0.0f,
                           0.0f, 0.0f, 0.5f, 0.0f,
                           0.5f, 0.5f, 0.5f, 1.0f);
    fire.init();
}

// The reflection is a quarter of the window each way: the ripples blur it anyway.
void Game::createColorTargets() {
    // A window side under 4 would divide to 0, so at least one texel is kept; 1280 gives 320.
    reflectionWidth = std::max(1, width / 4);
    reflectionHeight = std::max(1, height / 4);
    refractionWidth = width;
    refractionHeight = height;
    sceneTarget = std::make_unique<ColorTarget>(width, height, GL_RGBA8);
    reflectionTarget = std::make_unique<ColorTarget>(reflectionWidth, reflectionHeight);
    glBindTexture(GL_TEXTURE_2D, 0);
    refractionTarget = std::make_unique<ColorTarget>(refractionWidth, refractionHeight);
}

void Game::followWindowSize() {
    // The refraction image has the full window size, so its sides also record what the targets
    // were last built for. A window reporting a zero side keeps the old targets.
    if (width <= 0 || height <= 0 || (width == refractionWidth && height == refractionHeight)) return;
    createColorTargets();
}

// Both maps share one size because the kept tree shadows are copied into the frame's shadow map.
void Game::createShadowTarget() {
    // Made first, so that the map's framebuffer is the one left bound.
    treeShadow = std::make_unique<ShadowCache>(scene::shadowMapSize);
    shadowTarget = std::make_unique<ShadowTarget>(scene::shadowMapSize);
    if (!shadowTarget->complete || !treeShadow->target.complete) {
        glfwTerminate();
        fatalError("Framebuffer not ok");
    }
}
