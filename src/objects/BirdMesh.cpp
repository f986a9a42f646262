/*
 * Draws the bird from twelve vertices whose positions BirdFlight computes; indices and texture
 * coordinates stay as first uploaded.
 */
#include "objects/BirdMesh.h"

#include "rules/BirdFlight.h"

namespace {

// Three quads of two triangles, 3 * 6 indices: keep it equal to the size of birdIndices.
constexpr GLsizei birdIndexCount = 18;

const std::vector<glm::vec2> birdUvs = {
    {0, 0},    {1, 0}, {1, 0.62f}, {0, 0.62f},     // body
    {0.5f, 1}, {0, 1}, {0, 0.65f}, {0.5f, 0.65f},  // wing
    {0.5f, 1}, {0, 1}, {0, 0.65f}, {0.5f, 0.65f},  // other wing
};
const std::vector<GLuint> birdIndices = {0, 1, 2, 0, 2, 3, 4, 5, 6, 4, 6, 7, 8, 9, 10, 8, 10, 11};
}  // namespace

BirdMesh::BirdMesh(const ShaderProgram* program) {
    // A fresh flight supplies the starting height, so showWings first compares against what the
    // buffer holds.
    const BirdFlight still;
    shownTipHeight = still.tipHeight();
    const std::array<glm::vec3, 12> flat = BirdFlight::wingPositions(shownTipHeight);
    uploadMesh(program, {flat, birdIndices, {}, birdUvs});
}

void BirdMesh::showWings(float tipHeight) {
    if (tipHeight == shownTipHeight) return;
    shownTipHeight = tipHeight;
    const std::array<glm::vec3, 12> positions = BirdFlight::wingPositions(tipHeight);
    replacePositions(positions);
}

void BirdMesh::draw() { drawIndexed(GL_TRIANGLES, birdIndexCount); }
