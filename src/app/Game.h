#pragma once

#include "app/SceneLayout.h"
#include "generated/ShadingConstants.h"
#include "objects/ParticleSystem.h"
#include "rules/StepClock.h"
#include "render/RenderScale.h"
#include "world/LakeMap.h"
#include "rules/NoiseGenerator.h"

#include <GL/glew.h>
#include <GLFW/glfw3.h>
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

// What the camera reads from the window each frame; gathered at the GLFW edge
// so the camera rules themselves are plain code. Escape and the throw click are
// not in here: they arrive as events (escapePressed, spearActive), so a tap
// shorter than a frame is never missed.
struct CameraInput {
    bool closeRequested = false;
    bool forward = false;  // W
    bool back = false;     // S
    bool right = false;    // D
    bool left = false;     // A
    int windowWidth = 0;
    int windowHeight = 0;
    double cursorX = 0.0;
    double cursorY = 0.0;

    // Nothing pressed and the cursor at the centre of a window of this size:
    // the view holds still.
    static CameraInput still(int width, int height) {
        CameraInput input;
        input.windowWidth = width;
        input.windowHeight = height;
        input.cursorX = width / 2;
        input.cursorY = height / 2;
        return input;
    }
};

// The steps of a frame in the order they run (the rules include the clear and
// the camera); a frame clock (bench/frames) can be told when each one ends.
enum class FrameStep { rules, reflection, refraction, shadow, scene, water, overlays };

struct SpawnPoint {
    float x;
    float z;
};

// Where the spear and the four animals stand at one moment of a frame.
struct HuntPositions {
    glm::vec3 spear;
    std::array<glm::vec3, 4> animals;
};

// The one application object. Its operations live in a few files by concern:
// start-up (Game.cpp, GameStartup.cpp), frame loop (GameLoop.cpp), input
// (GameInput.cpp), camera (GameCamera.cpp), rules (GameRules.cpp), resources
// (GameResources.cpp), world assembly (GameWorld.cpp) and passes (GamePasses.cpp).
class Game {
public:
    Game();
    ~Game();
    Game(const Game&) = delete;
    Game& operator=(const Game&) = delete;

    // Opens the window, loads and builds everything and runs the frames until
    // the player quits. The caller destroys the Game before it closes the
    // window system, so every GL object goes while its context still exists.
    void run();
    void initWindow();
    void mainLoop();
    // One frame without the clock, the swap and the event poll: clear, camera,
    // rules, the passes and the overlays, into framebuffer 0.
    void renderFrame(const CameraInput& input);

    // Camera: what the window says, then the plain camera rules.
    CameraInput pollCameraInput();
    void applyCameraInput(const CameraInput& input, float deltaTime);

    // Rules.
    void updateWorld(float deltaTime);
    void applyContactDamage();
    // One hit step with everything where it stands now.
    void checkSpearHits();
    // `steps` hit steps that end now, `stepShare` of the frame apart, along
    // the straight paths from where the spear and the animals stood at its start.
    void checkSpearHits(const HuntPositions& start, int steps, double stepShare);
    void gameOver();

    // Resources and world.
    void loadResources();
    void buildWorld();
    // The water's images and the scaled scene, sized for the window.
    void createColorTargets();
    // Makes the targets anew when the window's size has changed.
    void followWindowSize();
    // Counts a frame's wall-clock length and sets this frame's sceneScale.
    void adaptRenderScale(double frameSeconds);
    // The fire's particle count and the player's place and gaze, one line on
    // the error stream, for bench/soak and the tests that steer the player.
    void reportPose();
    void createShadowTarget();
    void applyTextureFiltering(bool nearest);

    // Passes.
    void renderScene(float seconds);
    void drawGround();
    void drawSprites();
    void drawForest(const glm::mat4& viewProjection);
    // A water image no visible water samples: the fire still advances as the
    // pass would have advanced it, nothing is drawn.
    void skipScene(float seconds);
    void advanceFire(float seconds);
    void endFire();
    // The part of the screen the water may cover this frame (waterArea), and
    // whether the lake map could tell (lakeMapHolds).
    void findWaterOnScreen();
    void renderRefractionImage();
    void renderShadowMap();
    // Redraws the trees' shadow when the set of trees it holds has changed.
    void updateTreeShadow();
    void drawAnimalShadow();
    void renderWater(float seconds);
    // Stretches the scene drawn at sceneScale over the whole window.
    void scaleUpScene(glm::ivec2 drawn);

    // Input callbacks (GLFW signatures).
    static void keyCallback(GLFWwindow* window, int key, int scancode, int action, int mods);
    static void mouseButtonCallback(GLFWwindow* window, int button, int action, int mods);

    // Window.
    GLFWwindow* window = nullptr;
    int width = 1280;
    int height = 720;
    bool fullscreen = false;

    // Camera and player.
    glm::mat4 view{1.0f};
    glm::mat4 projection{1.0f};
    glm::mat4 viewProjection{1.0f};
    glm::mat4 mvp{1.0f};
    glm::vec3 position{static_cast<float>(scene::playerStartX), 0.0f,
                       static_cast<float>(scene::playerStartZ)};
    glm::vec3 lookTarget{0.0f};
    float horizontalAngle = 3.14f;
    float verticalAngle = 0.0f;
    float moveSpeed = 0.8f;
    float mouseSpeed = 0.005f;
    float maxX = 25.0f;
    float maxZ = 25.0f;
    double cursorX = 0.0;
    double cursorY = 0.0;
    glm::vec3 side{0.0f};
    glm::vec3 up{0.0f};
    glm::vec3 direction{0.0f};
    float health = 1.0f;

    // Landscape, fire and creatures.
    NoiseGenerator noise;
    ParticleSystem fire;
    glm::vec3 firePosition{static_cast<float>(scene::fireX), 0.0f, static_cast<float>(scene::fireZ)};
    float animalBaseHealth = 100.0f;
    float animalBaseSpeed = 2.0f;

    // Water, render targets and shadows.
    glm::vec4 reflectionClipPlane{0.0f};
    glm::vec4 refractionClipPlane{0.0f};
    glm::vec4 clipPlane{0.0f};
    float reflectionOffset = 0.0f;
    float waveSpeed = 0.03f;
    float moveFactor = 0.0f;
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
    glm::vec3 lightPosition = shading::lightPosition;
    glm::mat4 lightProjection{1.0f};
    glm::mat4 lightView{1.0f};
    glm::mat4 depthMvp{1.0f};
    glm::mat4 depthBiasMvp{1.0f};
    glm::mat4 biasMatrix{1.0f};

    // Programs.
    std::unique_ptr<ShaderProgram> basicProgram;
    std::unique_ptr<ShaderProgram> terrainProgram;
    std::unique_ptr<ShaderProgram> waterProgram;
    std::unique_ptr<ShaderProgram> shadowProgram;
    std::unique_ptr<ShaderProgram> statusBarProgram;
    std::unique_ptr<ShaderProgram> crosshairProgram;
    std::unique_ptr<ShaderProgram> upscaleProgram;

    // Uniform locations, looked up once.
    GLint terrainCameraPositionLocation = -1;
    GLint terrainMvpLocation = -1;
    GLint terrainDepthBiasMvpLocation = -1;
    GLint terrainShadowMapLocation = -1;
    GLint terrainPlaneLocation = -1;
    GLint terrainTexHighLocation = -1;
    GLint terrainTexLowLocation = -1;
    GLint waterCameraPositionLocation = -1;
    GLint waterMvpLocation = -1;
    GLint waterModelLocation = -1;
    GLint waterViewLocation = -1;
    GLint waterProjectionLocation = -1;
    GLint waterReflectionTextureLocation = -1;
    GLint waterRefractionTextureLocation = -1;
    GLint waterDudvMapLocation = -1;
    GLint waterNormalMapLocation = -1;
    GLint waterMoveFactorLocation = -1;
    GLint waterReflectionRegionLocation = -1;
    GLint waterRefractionRegionLocation = -1;
    GLint basicMvpLocation = -1;
    GLint basicColorTextureLocation = -1;
    GLint shadowColorTextureLocation = -1;
    GLint basicPlaneLocation = -1;
    GLint basicInstancedLocation = -1;
    GLint shadowInstancedLocation = -1;
    GLint statusBarHealthLocation = -1;
    GLint depthMvpLocation = -1;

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

    // World objects.
    std::unique_ptr<Terrain> terrain;
    std::unique_ptr<Water> water;
    std::unique_ptr<LakeMap> lakes;
    std::unique_ptr<PlantGenerator> trees;
    std::unique_ptr<Spear> spear;
    std::array<std::unique_ptr<Animal>, 4> animals;
    std::unique_ptr<Animation> bird;
    std::unique_ptr<StatusBar> statusBar;
    std::unique_ptr<Crosshair> crosshair;
    std::unique_ptr<Grass> flameSprite;
    std::array<glm::mat4, 8> models;

    // Where the animals first stand and where a killed one comes back.
    static constexpr SpawnPoint animalSpawnPoints[4] = {{50, 50}, {-40, -40}, {-30, 30}, {20, -20}};

    // Frame state.
    float deltaTime = 0.0f;
    // The spear hurts in steps of 1/60 s, whatever the frame rate; a stall of
    // more than a minute counts as a minute.
    StepClock hitClock{60.0, 3600};
    int quit = 0;
    bool reportParticles = false;
    // Until a frame has looked, the water may be anywhere.
    ScreenArea waterArea{false, glm::vec2(0.0f), glm::vec2(1.0f)};
    bool lakeMapHolds = false;
    // The share of the window's width and height the 3D passes draw at.
    RenderScale renderScale;
    float sceneScale = 1.0f;
    std::function<void(FrameStep)> afterStep;
};
