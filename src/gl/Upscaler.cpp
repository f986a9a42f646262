/*
 * Draws a texture as one four-vertex fan, forcing fill mode and no depth test for the draw and
 * restoring both after it. The current program, the texture on unit 0 and the vertex array binding
 * are left changed.
 */
#include "gl/Upscaler.h"

#include "gl/ShaderProgram.h"

// The shader is kept by reference, so it must outlive this object.
Upscaler::Upscaler(const ShaderProgram& shader) : program(shader), imageLocation(shader.uniformLocation("image")) {
    // The core profile draws nothing without a vertex array, even one with no attributes.
    glGenVertexArrays(1, &vertexArray);
}

Upscaler::~Upscaler() { glDeleteVertexArrays(1, &vertexArray); }

void Upscaler::draw(GLuint texture) const {
    GLint polygonMode[2] = {GL_FILL, GL_FILL};
    glGetIntegerv(GL_POLYGON_MODE, polygonMode);
    const bool depthTest = glIsEnabled(GL_DEPTH_TEST) == GL_TRUE;
    glDisable(GL_DEPTH_TEST);
    glPolygonMode(GL_FRONT_AND_BACK, GL_FILL);
    program.use();
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, texture);
    glUniform1i(imageLocation, 0);
    glBindVertexArray(vertexArray);
    // No attributes are supplied, so the vertex shader has to derive each corner from its vertex
    // number.
    glDrawArrays(GL_TRIANGLE_FAN, 0, 4);
    glBindVertexArray(0);
    glPolygonMode(GL_FRONT_AND_BACK, static_cast<GLenum>(polygonMode[0]));
    if (depthTest) glEnable(GL_DEPTH_TEST);
}
