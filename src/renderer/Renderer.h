#pragma once

#include "generated/ShadingConstants.h"
#include "objects/ParticleSystem.h"
#include "render/RenderScale.h"
#include "renderer/RenderSwitches.h"
#include "rules/Camera.h"
#include "rules/World.h"
#include "world/LakeMap.h"

#include <GL/glew.h>
#include <glm/glm.hpp>

#include <array>
#include <functional>
#include <memory>

class ColorTarget;
class ShadowCache;
class ShadowTarget;
class Upscaler;
class ShaderProgram;
class Texture;
class Terrain;
class Water;
class PlantGenerator;
class Spear;
class Animal;
class Animation;
class StatusBar;
class Crosshair;
class Grass;
class ScreenFeedback;
class SceneObject;

// The steps of a frame in the order they run (the rules include the clear and
// the camera); a frame clock (bench/frames) can be told when each one ends.
enum class FrameStep { rules, reflection, refraction, shadow, scene, water, overlays };

// Everything the game draws with: programs, their uniform locations,
// textures, meshes, render targets and the stretch of a scaled scene. It
// draws a world it does not change; each pass takes the view, the clip plane
// and the target it draws into as arguments.
class Renderer {
public:
    // Builds every program (a failure ends the game), texture, mesh and
    // target for a window of this size.
    Renderer(const World& world, int width, int height);
    ~Renderer();
    Renderer(const Renderer&) = delete;
    Renderer& operator=(const Renderer&) = delete;

    // What moves by time alone: the fire and the water's ripples.
    void advance(float seconds);
    // Clears the window and sets the state every pass shares from the switches.
    void beginFrame(const RenderSwitches& switches, float sceneScale);
    // The frame's 3D passes at `sceneScale` of the window, then the overlays,
    // into framebuffer 0. `stepDone` hears the end of each step.
    // `now` is the frame's time on the game's clock, for what fades.
    void drawFrame(const World& world, const Camera& camera, const RenderSwitches& switches, float sceneScale,
                   double now, const std::function<void(FrameStep)>& stepDone);
    // The animal `index` was hit at `now`: it flashes briefly.
    void flashAnimal(int index, double now);
    // Makes the targets anew when the window's size has changed.
    void followWindowSize(int windowWidth, int windowHeight);
    void applyTextureFiltering(bool nearest);

    // Passes, each drawing into whatever target is bound.
    void renderScene(const World& world, const Camera& camera, const glm::vec4& clipPlane,
                     const RenderSwitches& switches);
    void renderShadowMap(const World& world, const Camera& camera, const RenderSwitches& switches);
    void renderWater(const Camera& camera);

    // Every uniform location the passes use, looked up once.
    struct Locations {
        GLint terrainCameraPosition = -1;
        GLint terrainMvp = -1;
        GLint terrainDepthBiasMvp = -1;
        GLint terrainShadowMap = -1;
        GLint terrainPlane = -1;
        GLint terrainTexHigh = -1;
        GLint terrainTexLow = -1;
        GLint waterCameraPosition = -1;
        GLint waterMvp = -1;
        GLint waterModel = -1;
        GLint waterView = -1;
        GLint waterProjection = -1;
        GLint waterReflectionTexture = -1;
        GLint waterRefractionTexture = -1;
        GLint waterDudvMap = -1;
        GLint waterNormalMap = -1;
        GLint waterMoveFactor = -1;
        GLint waterReflectionRegion = -1;
        GLint waterRefractionRegion = -1;
        GLint basicMvp = -1;
        GLint basicColorTexture = -1;
        GLint basicPlane = -1;
        GLint basicInstanced = -1;
        GLint basicFlash = -1;
        GLint shadowColorTexture = -1;
        GLint shadowInstanced = -1;
        GLint shadowDepthMvp = -1;
        GLint statusBarHealth = -1;
    };
    const Locations& uniformLocations() const { return at; }

    int width;
    int height;
    ParticleSystem fire;
    float moveFactor = 0.0f;

    // Water, render targets and shadows.
    int reflectionWidth = 320;
    int reflectionHeight = 180;
    int refractionWidth = 1280;
    int refractionHeight = 720;
    std::unique_ptr<ColorTarget> reflectionTarget;
    std::unique_ptr<ColorTarget> refractionTarget;
    // The visible scene and the water when they are drawn at a reduced scale.
    std::unique_ptr<ColorTarget> sceneTarget;
    std::unique_ptr<Upscaler> upscaler;
    // The pixels of each water image this frame draws into and the water reads.
    glm::ivec2 reflectionRegion{320, 180};
    glm::ivec2 refractionRegion{1280, 720};
    std::unique_ptr<ShadowTarget> shadowTarget;
    // The trees' part of the shadow map, redrawn only when the drawn set changes.
    std::unique_ptr<ShadowCache> treeShadow;
    glm::mat4 lightProjection{1.0f};
    glm::mat4 lightView{1.0f};
    glm::mat4 biasMatrix{1.0f};
    // Until a frame has looked, the water may be anywhere.
    ScreenArea waterArea{false, glm::vec2(0.0f), glm::vec2(1.0f)};
    bool lakeMapHolds = false;

    // Programs.
    std::unique_ptr<ShaderProgram> basicProgram;
    std::unique_ptr<ShaderProgram> terrainProgram;
    std::unique_ptr<ShaderProgram> waterProgram;
    std::unique_ptr<ShaderProgram> shadowProgram;
    std::unique_ptr<ShaderProgram> statusBarProgram;
    std::unique_ptr<ShaderProgram> crosshairProgram;
    std::unique_ptr<ShaderProgram> upscaleProgram;

    // Textures.
    std::unique_ptr<Texture> treeTexture;
    std::unique_ptr<Texture> bearTexture;
    std::unique_ptr<Texture> rockTexture;
    std::unique_ptr<Texture> grassGroundTexture;
    std::unique_ptr<Texture> dudvTexture;
    std::unique_ptr<Texture> waterNormalTexture;
    std::unique_ptr<Texture> spearTexture;
    std::unique_ptr<Texture> birdTexture;
    std::unique_ptr<Texture> particleTexture;
    std::unique_ptr<Texture> fireTexture;

    // Meshes.
    std::unique_ptr<Terrain> terrain;
    std::unique_ptr<Water> water;
    std::unique_ptr<LakeMap> lakes;
    std::unique_ptr<PlantGenerator> trees;
    std::unique_ptr<Spear> spear;
    std::unique_ptr<Animal> animal;
    std::unique_ptr<Animation> bird;
    std::unique_ptr<StatusBar> statusBar;
    std::unique_ptr<Crosshair> crosshair;
    std::unique_ptr<Grass> flameSprite;
    // Messages, hit marks and the red of a hurt, over everything.
    std::unique_ptr<ScreenFeedback> feedback;

private:
    void loadPrograms();
    void loadTextures();
    void buildMeshes(const World& world);
    void createColorTargets();
    void createShadowTarget();
    void placeFire(const NoiseGenerator& noise);

    void drawGround(const Camera& camera, const glm::mat4& viewProjection, const glm::vec4& clipPlane);
    void drawSprites(const World& world, const Camera& camera, const glm::mat4& viewProjection,
                     const glm::vec4& clipPlane, const RenderSwitches& switches);
    void drawForest(const glm::mat4& viewProjection, glm::vec3 eye, const RenderSwitches& switches);
    void drawFire(const Camera& camera, const RenderSwitches& switches);
    void drawSprite(SceneObject& object, const glm::mat4& model, const glm::mat4& viewProjection,
                    const glm::vec4& clipPlane);
    void updateTreeShadow(glm::vec3 eye, const RenderSwitches& switches);
    void drawAnimalShadow(const glm::mat4& depthMvp);
    // The part of the screen the water may cover this frame (waterArea), and
    // whether the lake map could tell (lakeMapHolds).
    void findWaterOnScreen(const Camera& camera, const NoiseGenerator& noise);
    void renderReflectionImage(const World& world, const Camera& camera, const RenderSwitches& switches);
    void renderRefractionImage(const World& world, const Camera& camera, const RenderSwitches& switches);
    void drawOverlays(const World& world, bool scaled, glm::ivec2 sceneSize, double now);

    Locations at;
    // When each animal was last hit, and the frame's time its flash is measured at.
    std::array<double, 4> animalHitTimes{-1e9, -1e9, -1e9, -1e9};
    double frameNow = 0.0;
};
