#include "objects/Animation.h"

#include <glm/gtc/matrix_transform.hpp>

namespace {
constexpr float birdScale = 0.1f;
// Top of the body and line of the wing hinges; flat wings have their tips here too.
constexpr float hingeHeight = 0.75f;
constexpr float wingsUp = 0.8f;
constexpr float wingsDown = -0.8f;
// flapTime runs from 0 to a little past 100 per beat: wings up for the first half.
constexpr float flapRate = 100.0f;
constexpr float halfBeat = 50.0f;
constexpr float fullBeat = 100.0f;
// In model units, so one world unit per second after the 0.1 scale.
constexpr float flightSpeed = 10.0f;
constexpr GLsizei birdIndexCount = 18;

const std::vector<glm::vec2> birdUvs = {
    {0, 0},     {1, 0},       {1, 0.62f}, {0, 0.62f},     // body
    {0.5f, 1},  {0, 1},       {0, 0.65f}, {0.5f, 0.65f},  // wing
    {0.5f, 1},  {0, 1},       {0, 0.65f}, {0.5f, 0.65f},  // other wing
};
const std::vector<GLuint> birdIndices = {0, 1, 2, 0, 2, 3, 4, 5, 6, 4, 6, 7, 8, 9, 10, 8, 10, 11};
}  // namespace

Animation::Animation(const glm::mat4& model, const ShaderProgram* program)
    : SceneObject(glm::scale(model, glm::vec3(birdScale))) {
    const std::array<glm::vec3, 12> flat = wingPositions(hingeHeight);
    vertexBuffer = uploadBuffer(GL_ARRAY_BUFFER, flat.data(), sizeof(flat));
    indexBuffer = uploadBuffer(GL_ELEMENT_ARRAY_BUFFER, birdIndices);
    uvBuffer = uploadBuffer(GL_ARRAY_BUFFER, birdUvs);
    buildVertexArray(program, {{"position", vertexBuffer, 3}, {"uv", uvBuffer, 2}});
}

void Animation::update(float seconds) {
    model = fly(model, seconds);
    const int steps = flapClock.advance(seconds);
    if (steps == 0) return;
    const float stepSeconds = static_cast<float>(flapClock.stepSeconds());
    for (int step = 0; step < steps; ++step) wingHeight = flap(flapTime, stepSeconds);
    const std::array<glm::vec3, 12> positions = wingPositions(wingHeight + hingeHeight);
    glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer);
    glBufferSubData(GL_ARRAY_BUFFER, 0, sizeof(positions), positions.data());
    glBindBuffer(GL_ARRAY_BUFFER, 0);
}

void Animation::draw() {
    drawIndexed(GL_TRIANGLES, birdIndexCount);
}

glm::mat4 Animation::fly(const glm::mat4& model, float seconds) {
    const glm::mat4 advanced = glm::translate(model, glm::vec3(flightSpeed * seconds, 0.0f, 0.0f));
    return glm::rotate(advanced, -seconds, glm::vec3(0.0f, 1.0f, 0.0f));
}

float Animation::flap(float& flapTime, float seconds) {
    flapTime += seconds * flapRate;
    const float height = flapTime < halfBeat ? wingsUp : wingsDown;
    if (flapTime > fullBeat) flapTime = 0.0f;
    return height;
}

std::array<glm::vec3, 12> Animation::wingPositions(float tipHeight) {
    const float root = hingeHeight;  // top of the body, where the wings hinge
    return {{
        {-1, -0.2f, 0}, {1, -0.2f, 0}, {1, root, 0}, {-1, root, 0},             // body
        {0.5f, root, 0}, {0.5f, tipHeight, 2}, {-0.75f, tipHeight, 2}, {-0.75f, root, 0},
        {0.5f, root, 0}, {0.5f, tipHeight, -2}, {-0.75f, tipHeight, -2}, {-0.75f, root, 0},
    }};
}
