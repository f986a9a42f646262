#pragma once

#include "landscape/CrossedSprite.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

class Terrain;

// Box of a tree in world space: what the view frustum is tested against.
struct TreeBounds {
    glm::vec3 low;
    glm::vec3 high;
};

// Plants the seeded forest on the terrain and draws it with distance and
// frustum culling: one shared mesh, one instanced draw a pass.
class Forest {
public:
    Forest(const Terrain* terrain, const ShaderProgram* program, std::uint32_t seed, int threshold);
    ~Forest();
    Forest(const Forest&) = delete;
    Forest& operator=(const Forest&) = delete;

    // The slots drawn for this view, ascending: the trees within the 14 by 14
    // square around `cullingCentre` (at any distance without one) that may
    // reach a pixel of `viewProjection`.
    std::vector<int> drawnSlots(const glm::mat4& viewProjection, std::optional<glm::vec3> cullingCentre) const;

    // Orders `slots` nearest to `eye` first, so that trees behind nearer ones
    // fail the depth test before they are shaded. Only for opaque drawing:
    // blended edges would show the order.
    void sortNearestFirst(std::vector<int>& slots, glm::vec3 eye) const;

    // Draws `slots` in their order, each with viewProjection * its model, with
    // the program's boolean `instancedLocation` set while the trees are drawn.
    void draw(const glm::mat4& viewProjection, const std::vector<int>& slots, GLint instancedLocation);
    void draw(const glm::mat4& viewProjection, std::optional<glm::vec3> cullingCentre, GLint instancedLocation);

    // T * translate(p) * R with the angle of slot i, as a tree stands.
    static glm::mat4 treeModel(const glm::mat4& terrainModel, glm::vec3 vertex, int slot);
    static bool isVisible(const glm::mat4& plantModel, std::optional<glm::vec3> cullingCentre);
    // The world box holding the mesh box (low, high) under `model`.
    static TreeBounds placedBox(const glm::mat4& model, glm::vec3 low, glm::vec3 high);

    // Every slot a tree may stand in, planted or not.
    int candidateCount() const { return count; }
    // Each candidate slot's model, as a tree would stand there.
    const std::vector<glm::mat4>& plantModels() const { return models; }
    // The planted slots, ascending.
    const std::vector<int>& plantedSlots() const { return slots; }
    const CrossedSprite& treeMesh() const { return *mesh; }
    // The buffer of the matrices of the last draw, one a tree in its order,
    // for a caller that reads them back.
    GLuint instanceMatrices() const { return instanceBuffer; }

private:
    int count;
    glm::mat4 terrainModel;
    std::vector<glm::mat4> models;
    std::vector<int> slots;
    // One entry per planted slot, in the order of `slots`.
    std::vector<TreeBounds> bounds;
    // Every tree's mesh, with per-instance matrices at locations 2 to 5.
    std::unique_ptr<CrossedSprite> mesh;
    GLuint instanceBuffer = 0;

    void addInstanceAttributes();
};
