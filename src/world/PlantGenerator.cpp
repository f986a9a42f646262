#include "world/PlantGenerator.h"

#include "world/Terrain.h"

#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/type_ptr.hpp>

#include <cstdlib>

namespace {
constexpr int candidateCount = 128 * 128;
// Trees grow only on ground clearly above the water.
constexpr float lowestGround = -0.5f;
// The plant mesh is centred on its origin; this lifts it onto the ground.
constexpr float plantLift = 0.23f;
constexpr int turnCount = 20;
constexpr float turnStep = 45.0f;
constexpr float cullingHalfSide = 7.0f;
// A camera height that stands for "culling off": every tree is drawn.
constexpr float drawAllHeight = -100.0f;
}  // namespace

PlantGenerator::PlantGenerator(const Terrain* terrain, const ShaderProgram* program, int seed,
                               int threshold)
    : count(candidateCount),
      terrainModel(terrain->model),
      plantModels(static_cast<size_t>(candidateCount), glm::mat4(1.0f)),
      plants(static_cast<size_t>(candidateCount)),
      terrainVertices(&terrain->vertices),
      plantProgram(program) {
    const std::vector<bool> planted = chooseSlots(*terrainVertices, count, seed, threshold);
    for (int i = 0; i < count; ++i) {
        if (!planted[i]) continue;
        plantModels[i] = treeModel(terrainModel, (*terrainVertices)[i], i);
        plants[i] = std::make_unique<Grass>(plantModels[i], plantProgram);
    }
}

std::vector<bool> PlantGenerator::chooseSlots(const std::vector<glm::vec3>& vertices, int count,
                                              int seed, int threshold) {
    std::vector<bool> planted(static_cast<size_t>(count), false);
    std::srand(static_cast<unsigned>(seed));
    for (int i = 0; i < count; ++i) {
        // Low ground draws no number, so the forest depends only on the
        // high vertices and the seed.
        if (!(vertices[i].y > lowestGround)) continue;
        planted[i] = std::rand() % 10 + 1 > threshold;
    }
    return planted;
}

glm::mat4 PlantGenerator::treeModel(const glm::mat4& terrainModel, glm::vec3 vertex, int slot) {
    const glm::vec4 ground = terrainModel * glm::vec4(vertex, 1.0f);
    glm::mat4 placed(1.0f);
    placed[3] = glm::vec4(glm::vec3(ground), 1.0f);
    // The angle is taken as radians, so the 20 turns are spread irregularly.
    const float angle = static_cast<float>(slot % turnCount) * turnStep;
    const glm::mat4 turn = glm::rotate(glm::mat4(1.0f), angle, glm::vec3(0.0f, 1.0f, 0.0f));
    const glm::mat4 lift = glm::translate(glm::mat4(1.0f), glm::vec3(0.0f, plantLift, 0.0f));
    return lift * placed * turn;
}

bool PlantGenerator::isVisible(const glm::mat4& plantModel, glm::vec3 cameraPosition) {
    if (cameraPosition.y == drawAllHeight) return true;
    const glm::vec3 offset = glm::vec3(plantModel[3]) - cameraPosition;
    return -cullingHalfSide < offset.x && offset.x < cullingHalfSide &&
           -cullingHalfSide < offset.z && offset.z < cullingHalfSide;
}

void PlantGenerator::draw(glm::mat4 viewProjection, GLint mvpLocation, glm::vec3 cameraPosition) {
    for (int i = 0; i < count; ++i) {
        if (!plants[i] || !isVisible(plantModels[i], cameraPosition)) continue;
        const glm::mat4 mvp = viewProjection * plantModels[i];
        glUniformMatrix4fv(mvpLocation, 1, GL_FALSE, glm::value_ptr(mvp));
        plants[i]->draw();
    }
}
