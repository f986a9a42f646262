#pragma once

#include "renderer/RenderSwitches.h"
#include "rules/World.h"

#include <GL/glew.h>
#include <glm/glm.hpp>

#include <memory>

class Animal;
class Forest;
class ShaderProgram;
class ShadowCache;
class ShadowTarget;
class Texture;

// What casts a shadow: the scene's forest, the number of the ground it
// stands on (a new one for each ground built), the animal mesh, and the tree
// image that cuts them out.
struct ShadowCasters {
    Forest& trees;
    unsigned ground;
    Animal& animal;
    const Texture& treeTexture;
};

// The depth of the scene as the light sees it. The trees' part is kept and
// redrawn only when the drawn set or their ground changes; the animal is
// drawn over a copy of it every frame.
class ShadowPass {
public:
    // Side of the square map in texels.
    static constexpr int mapSize = 1024;

    // Builds the program and the map; a failure ends the game.
    ShadowPass();
    ~ShadowPass();
    ShadowPass(const ShadowPass&) = delete;
    ShadowPass& operator=(const ShadowPass&) = delete;

    // Draws the map and leaves the window bound with a viewport of `windowSize`.
    void render(const World& world, glm::vec3 eye, const RenderSwitches& switches, const ShadowCasters& casters,
                glm::ivec2 windowSize);
    // The kept trees are drawn again next time (their image's sampling changed).
    void redrawTrees();

    GLuint depthTexture() const;
    // Takes a point of a model drawn with `model` to its texel and depth in the map.
    glm::mat4 depthBiasMvp(const glm::mat4& model) const;

    struct Locations {
        GLint colorTexture = -1;
        GLint instanced = -1;
        GLint depthMvp = -1;
    };
    const Locations& uniformLocations() const { return at; }

    // The map the ground reads, and the program that draws the casters into it.
    const ShadowTarget& shadowMap() const { return *shadowTarget; }
    const ShaderProgram& depthProgram() const { return *program; }

private:
    std::unique_ptr<ShaderProgram> program;
    std::unique_ptr<ShadowTarget> shadowTarget;
    // The trees' part of the map, redrawn only when the drawn set or their ground changes.
    std::unique_ptr<ShadowCache> treeShadow;
    glm::mat4 lightProjection{1.0f};
    glm::mat4 lightView{1.0f};
    glm::mat4 biasMatrix{1.0f};

    void drawCasters(const World& world, glm::vec3 eye, const RenderSwitches& switches, const ShadowCasters& casters);
    void updateTreeShadow(glm::vec3 eye, const RenderSwitches& switches, const ShadowCasters& casters);
    void drawAnimalShadow(Animal& animal, const glm::mat4& depthMvp);

    Locations at;
};
