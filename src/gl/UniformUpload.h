#pragma once

#include <GL/glew.h>
#include <glm/glm.hpp>

// The uniform steps of every program the game draws with, on the program in
// use; a location of -1 (a uniform the driver left out) is ignored by GL.

// Binds `texture` to `unit` and points the sampler at `location` there.
void bindSampler(int unit, GLuint texture, GLint location);
void uploadMatrix(GLint location, const glm::mat4& matrix);
void uploadVector(GLint location, const glm::vec3& vector);
void uploadVector(GLint location, const glm::vec4& vector);
void uploadFloat(GLint location, float value);
void uploadInt(GLint location, int value);
