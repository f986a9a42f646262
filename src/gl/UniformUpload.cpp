/*
 * Thin wrappers that hand glm values, plain numbers and texture units to the uniforms of the
 * program in use.
 */
#include "gl/UniformUpload.h"

#include <glm/gtc/type_ptr.hpp>

void bindSampler(int unit, GLuint texture, GLint location) {
    glActiveTexture(GL_TEXTURE0 + unit);
    glBindTexture(GL_TEXTURE_2D, texture);
    // The sampler takes the plain unit number: for unit 3 the texture goes to GL_TEXTURE3 and the
    // uniform gets 3.
    glUniform1i(location, unit);
}

void uploadMatrix(GLint location, const glm::mat4& matrix) {
    glUniformMatrix4fv(location, 1, GL_FALSE, glm::value_ptr(matrix));
}

void uploadVector(GLint location, const glm::vec3& vector) { glUniform3fv(location, 1, glm::value_ptr(vector)); }

void uploadVector(GLint location, const glm::vec4& vector) { glUniform4fv(location, 1, glm::value_ptr(vector)); }

void uploadFloat(GLint location, float value) { glUniform1f(location, value); }

void uploadInt(GLint location, int value) { glUniform1i(location, value); }
