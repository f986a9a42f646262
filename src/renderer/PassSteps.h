#pragma once

#include "gl/UniformUpload.h"
#include "renderer/RenderSwitches.h"

#include <GL/glew.h>
#include <glm/glm.hpp>

#include <optional>

// The few GL steps every pass takes, in one place (the uniforms' with the
// particles' in gl/UniformUpload.h).

void bindTarget(GLuint framebuffer, glm::ivec2 size);
void scissorTo(const glm::ivec4& rect);
// Only the part a scaled pass draws into: the rest of the target is never read.
void clearDrawnPart(glm::ivec2 size);
// Blending as the transparency switch asks, with the usual alpha blend.
void restoreBlending(const RenderSwitches& switches);
// Where the trees are culled from: none when culling is switched off.
std::optional<glm::vec3> treeCullingCentre(glm::vec3 eye, const RenderSwitches& switches);
// The clip-space matrix that narrows a view of a `size` target to the pixel
// rectangle `rect` (x, y, width, height, not empty): what it keeps in view
// is what may reach those pixels.
glm::mat4 narrowedTo(const glm::ivec4& rect, glm::ivec2 size);
// The corner of a target of this size that a pass at this scale draws into.
glm::ivec2 scaledSize(int width, int height, float scale);
