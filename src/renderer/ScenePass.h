#pragma once

#include "objects/ParticleSystem.h"
#include "renderer/RenderSwitches.h"
#include "renderer/ShadowPass.h"
#include "rules/Camera.h"
#include "rules/World.h"

#include <GL/glew.h>
#include <glm/glm.hpp>

#include <array>
#include <memory>

class Animal;
class BirdMesh;
class CrossedSprite;
class Forest;
class SceneObject;
class ShaderProgram;
class Spear;
class Terrain;
class Texture;

// The ground, the sprites (animals, spear, bird, trees, the flame) and the
// fire's particles, from any view and above or below any clip plane.
class ScenePass {
public:
    // Builds the programs (a failure ends the game), textures, meshes and fire.
    explicit ScenePass(const World& world);
    ~ScenePass();
    ScenePass(const ScenePass&) = delete;
    ScenePass& operator=(const ScenePass&) = delete;

    // A new valley's terrain and forest in place of the old, and the fire moved to its place.
    void rebuildGround(const World& world);
    // The fire moves on by time alone.
    void advance(float seconds);
    // The frame's time, which the flashes are measured at, and the bird's wings.
    void beginFrame(const World& world, double now);
    // Draws into whatever target is bound; the ground is shaded by `shadow`'s map.
    // `drawnPart` narrows the view's volume in clip space to the part of the
    // target the pass draws into or is read from: what lies wholly outside
    // it is not sent.
    void render(const World& world, const Camera& camera, const glm::vec4& clipPlane, const glm::mat4& drawnPart,
                const RenderSwitches& switches, const ShadowPass& shadow);
    // The animal `index` was hit at `now`: it flashes briefly.
    void flashAnimal(int index, double now);
    // How strong the animals' flashes are, 1 in full.
    void setFlashShare(float share) { animalFlashShare = share; }
    // The scene's own images; the particles keep their filtering.
    void applyTextureFiltering(bool nearest);
    ShadowCasters shadowCasters() const;
    const Terrain& ground() const { return *terrain; }
    // The fire's live particles (asks the GPU when the count is stale).
    int fireParticleCount() { return fire.count(); }

    struct Locations {
        // The ground: its view, its shadow lookup, its clip plane and its two images.
        GLint terrainCameraPosition = -1, terrainMvp = -1, terrainDepthBiasMvp = -1, terrainShadowMap = -1;
        GLint terrainPlane = -1, terrainTexHigh = -1, terrainTexLow = -1;
        // The sprites.
        GLint basicMvp = -1, basicColorTexture = -1, basicPlane = -1, basicInstanced = -1, basicFlash = -1;
    };
    const Locations& uniformLocations() const { return at; }

    // The images the player's choice of sampling applies to: all of the
    // scene's but the embers'.
    static constexpr int sampledImageCount = 7;
    std::array<const Texture*, sampledImageCount> sampledImages() const;
    // What the scene draws with: the embers' image, the sprites' and the
    // ground's programs, and the camp fire.
    const Texture& emberImage() const { return *particleTexture; }
    const ShaderProgram& spriteProgram() const { return *basicProgram; }
    const ShaderProgram& groundProgram() const { return *terrainProgram; }
    const ParticleSystem& campFire() const { return fire; }

private:
    ParticleSystem fire;

    std::unique_ptr<ShaderProgram> basicProgram;
    std::unique_ptr<ShaderProgram> terrainProgram;

    std::unique_ptr<Texture> treeTexture;
    std::unique_ptr<Texture> bearTexture;
    std::unique_ptr<Texture> rockTexture;
    std::unique_ptr<Texture> grassGroundTexture;
    std::unique_ptr<Texture> spearTexture;
    std::unique_ptr<Texture> birdTexture;
    std::unique_ptr<Texture> particleTexture;
    std::unique_ptr<Texture> fireTexture;

    std::unique_ptr<Terrain> terrain;
    std::unique_ptr<Forest> trees;
    // Counts the grounds built, so that the trees' kept shadow can tell one
    // valley's ground from the next.
    unsigned groundNumber = 0;
    std::unique_ptr<Spear> spear;
    std::unique_ptr<Animal> animal;
    std::unique_ptr<BirdMesh> bird;
    std::unique_ptr<CrossedSprite> flameSprite;

    void loadPrograms();
    void loadTextures();
    void buildGround(const World& world);
    void buildMeshes();
    void placeFire(const World& world);

    // One render's view: drawn through `viewProjection`, culled through
    // `culling` (the same narrowed by `drawnPart`), cut by `clipPlane`.
    struct View {
        const Camera& camera;
        glm::mat4 viewProjection;
        glm::mat4 drawnPart;
        glm::mat4 culling;
        glm::vec4 clipPlane;
    };

    void drawGround(const View& view, const ShadowPass& shadow);
    void drawSprites(const World& world, const View& view, const RenderSwitches& switches);
    void drawAnimals(const World& world, const View& view);
    void drawForest(const View& view, const RenderSwitches& switches);
    void drawSprite(SceneObject& object, const glm::mat4& model, const View& view);

    Locations at;
    // When each animal was last hit (long ago for one never hit), and the
    // frame's time its flash is measured at.
    static constexpr std::array<double, scene::animalCount> neverHit() {
        std::array<double, scene::animalCount> times{};
        times.fill(-1e9);
        return times;
    }
    std::array<double, scene::animalCount> animalHitTimes = neverHit();
    double frameNow = 0.0;
    float animalFlashShare = 1.0f;
};
