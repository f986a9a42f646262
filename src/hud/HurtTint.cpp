/*
 * Draws the tint as one triangle without vertex data, its strength and side passed as uniforms.
 */
#include "hud/HurtTint.h"

#include "gl/ShaderProgram.h"
#include "hud/OverlayState.h"

HurtTint::HurtTint(const ShaderProgram& shader)
    : program(shader), strengthLocation(shader.uniformLocation("strength")),
      towardsLocation(shader.uniformLocation("towards")) {
    // The core profile draws nothing without a vertex array, even one with no attributes.
    glGenVertexArrays(1, &vertexArray);
}

HurtTint::~HurtTint() { glDeleteVertexArrays(1, &vertexArray); }

void HurtTint::draw(double now, float share) const {
    const float strength = fade.strength(now) * share;
    // Must come before OverlayState, whose constructor already changes GL state.
    if (strength <= 0.0f) return;
    // Lives until the function returns, so the state is put back after the draw call.
    const OverlayState state;
    program.use();
    glUniform1f(strengthLocation, strength);
    glUniform2f(towardsLocation, side.x, side.y);
    glBindVertexArray(vertexArray);
    glDrawArrays(GL_TRIANGLES, 0, 3);
    glBindVertexArray(0);
}
