#include "app/FatalError.h"
#include "app/Game.h"
#include "app/SoundPlayer.h"
#include "hud/Crosshair.h"
#include "hud/StatusBar.h"
#include "objects/Animal.h"
#include "objects/Animation.h"
#include "objects/Spear.h"
#include "render/ShaderProgram.h"
#include "world/Grass.h"
#include "world/PlantGenerator.h"
#include "world/Terrain.h"
#include "world/Water.h"

namespace {

constexpr int terrainColumns = 128;
constexpr int terrainRows = 256;
constexpr double waterLevel = -0.8;
constexpr int shadowMapSize = 1024;
const glm::mat4 identity(1.0f);

void setTranslation(glm::mat4& model, double x, double y, double z) {
    model[3] = glm::vec4(static_cast<float>(x), static_cast<float>(y), static_cast<float>(z), 1.0f);
}

// A colour target with a depth renderbuffer of its own: without depth, the
// water's images would show whatever was drawn last instead of what is nearest.
void createColorTarget(int width, int height, GLuint& framebuffer, GLuint& texture,
                       GLuint& depthBuffer) {
    glGenFramebuffers(1, &framebuffer);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    glDrawBuffer(GL_COLOR_ATTACHMENT0);
    glGenTextures(1, &texture);
    glBindTexture(GL_TEXTURE_2D, texture);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGB, width, height, 0, GL_RGB, GL_UNSIGNED_BYTE, nullptr);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glFramebufferTexture(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, texture, 0);
    glGenRenderbuffers(1, &depthBuffer);
    glBindRenderbuffer(GL_RENDERBUFFER, depthBuffer);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH_COMPONENT24, width, height);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, depthBuffer);
    glBindRenderbuffer(GL_RENDERBUFFER, 0);
}

}  // namespace

void Game::buildWorld() {
    SoundPlayer::playLoop(SoundPlayer::ambientSoundPath);

    terrain = std::make_unique<Terrain>(identity, terrainProgram.get(), terrainColumns, terrainRows);
    water = std::make_unique<Water>(identity, waterProgram.get(), terrainColumns, terrainRows,
                                    waterLevel);
    statusBar = std::make_unique<StatusBar>(identity, statusBarProgram.get());
    crosshair = std::make_unique<Crosshair>(identity, crosshairProgram.get());
    trees = std::make_unique<PlantGenerator>(terrain.get(), basicProgram.get(), 5, 9);

    flameSprite = std::make_unique<Grass>(identity, basicProgram.get());
    setTranslation(flameSprite->model, 7.62, noise.groundHeight(7.62, 15.75, 0.23), 15.75);

    spear = std::make_unique<Spear>(identity, basicProgram.get());
    setTranslation(spear->model, static_cast<double>(position.x) - 0.01,
                   static_cast<double>(position.y) - 0.01, static_cast<double>(position.z) - 0.01);

    bird = std::make_unique<Animation>(identity, basicProgram.get());
    setTranslation(bird->model, 6.0, 1.0, 13.8);

    for (size_t i = 0; i < animals.size(); ++i) {
        animals[i] = std::make_unique<Animal>(identity, basicProgram.get(), 100, 2.0f);
        const SpawnPoint spawn = animalSpawnPoints[i];
        setTranslation(animals[i]->model, spawn.x, noise.groundHeight(spawn.x, spawn.z, 0.0),
                       spawn.z);
    }

    models[0] = terrain->model;
    models[1] = water->model;
    for (size_t i = 0; i < animals.size(); ++i) models[2 + i] = animals[i]->model;
    models[6] = spear->model;
    models[7] = bird->model;

    glBindTexture(GL_TEXTURE_2D, 0);
    createWaterTargets();
    reflectionClipPlane = glm::vec4(0.0f, 1.0f, 0.0f, 1.6f);
    refractionClipPlane = glm::vec4(0.0f, -1.0f, 0.0f, -0.3f);
    createShadowTarget();

    depthMvpLocation = shadowProgram->uniformLocation("depthMVP");
    biasMatrix = glm::mat4(0.5f, 0.0f, 0.0f, 0.0f,
                           0.0f, 0.5f, 0.0f, 0.0f,
                           0.0f, 0.0f, 0.5f, 0.0f,
                           0.5f, 0.5f, 0.5f, 1.0f);
    fire.init();
}

void Game::createWaterTargets() {
    createColorTarget(reflectionWidth, reflectionHeight, reflectionFramebuffer, reflectionTexture,
                      reflectionDepthBuffer);
    glBindTexture(GL_TEXTURE_2D, 0);
    createColorTarget(refractionWidth, refractionHeight, refractionFramebuffer, refractionTexture,
                      refractionDepthBuffer);
}

void Game::createShadowTarget() {
    glGenTextures(1, &shadowDepthTexture);
    glBindTexture(GL_TEXTURE_2D, shadowDepthTexture);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_DEPTH_COMPONENT24, shadowMapSize, shadowMapSize, 0,
                 GL_DEPTH_COMPONENT, GL_FLOAT, nullptr);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_FUNC, GL_LESS);
    glGenFramebuffers(1, &shadowFramebuffer);
    glBindFramebuffer(GL_FRAMEBUFFER, shadowFramebuffer);
    glFramebufferTexture(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, shadowDepthTexture, 0);
    glDrawBuffer(GL_NONE);
    if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE) {
        glfwTerminate();
        fatalError("Framebuffer not ok");
    }
    // The first frame's water passes read the map before any shadow pass has
    // written it: start from "nothing casts a shadow" rather than undefined depth.
    glClearDepth(1.0);
    glClear(GL_DEPTH_BUFFER_BIT);
}
