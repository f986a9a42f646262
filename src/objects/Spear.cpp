#include "objects/Spear.h"

#include "objects/CrossedQuadMesh.h"

#include <glm/gtc/matrix_transform.hpp>

namespace {

constexpr float flightSpeed = 2.0f;
// Held a little below the eye, so the spear does not fill the view at launch.
constexpr double launchDrop = 0.05;

}  // namespace

Spear::Spear(const glm::mat4& model, const ShaderProgram* program) : SceneObject(model) {
    uploadTexturedMesh(program, CrossedQuadMesh::twoQuads(0.1f));
}

void Spear::update(float seconds) { model = flown(model, direction, seconds); }

void Spear::draw() { drawIndexed(GL_TRIANGLES, 12); }

glm::mat4 Spear::flown(const glm::mat4& model, glm::vec3 direction, float seconds) {
    // Straight through world space: the spear's own turn does not bend its path.
    glm::mat4 moved = model;
    moved[3] += glm::vec4(direction * flightSpeed * seconds, 0.0f);
    return moved;
}

glm::mat4 Spear::launchModel(glm::vec3 eye, const glm::mat4& previousView) {
    glm::mat4 launched(1.0f);
    launched[3] = glm::vec4(eye.x, static_cast<float>(eye.y - launchDrop), eye.z, 1.0f);
    // The view's first column serves as three angles; it is what gives the
    // spear a turn that follows the gaze.
    launched = glm::rotate(launched, previousView[0][0], glm::vec3(1.0f, 0.0f, 0.0f));
    launched = glm::rotate(launched, previousView[0][1], glm::vec3(0.0f, 1.0f, 0.0f));
    launched = glm::rotate(launched, previousView[0][2], glm::vec3(0.0f, 0.0f, 1.0f));
    return launched;
}
