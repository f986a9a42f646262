#pragma once

#include "world/Grass.h"

#include <memory>
#include <vector>

class Terrain;

// Plants the seeded forest on the terrain and draws it with distance culling.
class PlantGenerator {
public:
    PlantGenerator(const Terrain* terrain, const ShaderProgram* program, int seed, int threshold);
    virtual ~PlantGenerator() = default;

    // Draws the trees within the 14 by 14 square around `cameraPosition`, or all
    // of them when its y is exactly -100.
    virtual void draw(glm::mat4 viewProjection, GLint mvpLocation, glm::vec3 cameraPosition);

    // Which slots get a tree, drawn from the C library's rand() after srand(seed).
    static std::vector<bool> chooseSlots(const std::vector<glm::vec3>& vertices, int count,
                                         int seed, int threshold);
    // T * translate(p) * R with the angle of slot i, as a tree stands.
    static glm::mat4 treeModel(const glm::mat4& terrainModel, glm::vec3 vertex, int slot);
    static bool isVisible(const glm::mat4& plantModel, glm::vec3 cameraPosition);

    int count;
    glm::mat4 terrainModel;
    std::vector<glm::mat4> plantModels;
    std::vector<std::unique_ptr<Grass>> plants;
    const std::vector<glm::vec3>* terrainVertices;
    const ShaderProgram* plantProgram;
};
