#include "hud/HurtTint.h"

#include "gl/ShaderProgram.h"
#include "hud/OverlayState.h"

HurtTint::HurtTint(const ShaderProgram& shader)
    : program(shader.program), strengthLocation(shader.uniformLocation("strength")) {
    // The core profile draws nothing without a vertex array, even one with no attributes.
    glGenVertexArrays(1, &vertexArray);
}

HurtTint::~HurtTint() { glDeleteVertexArrays(1, &vertexArray); }

void HurtTint::draw(double now) const {
    const float strength = fade.strength(now);
    if (strength <= 0.0f) return;
    const OverlayState state;
    glUseProgram(program);
    glUniform1f(strengthLocation, strength);
    glBindVertexArray(vertexArray);
    glDrawArrays(GL_TRIANGLES, 0, 3);
    glBindVertexArray(0);
}
