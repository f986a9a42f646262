/*
 * Sets target, scissor and blend state that outlasts each call, and computes pixel sizes and a
 * clip-space matrix without touching GL.
 */
#include "renderer/PassSteps.h"

void bindTarget(GLuint framebuffer, glm::ivec2 size) {
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    glViewport(0, 0, size.x, size.y);
}

void scissorTo(const glm::ivec4& rect) {
    glEnable(GL_SCISSOR_TEST);
    glScissor(rect.x, rect.y, rect.z, rect.w);
}

void clearDrawnPart(glm::ivec2 size) {
    // glClear ignores the viewport but obeys the scissor; a caller's own scissor must be set again
    // afterwards.
    scissorTo(glm::ivec4(0, 0, size));
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    glDisable(GL_SCISSOR_TEST);
}

void restoreBlending(const RenderSwitches& switches) {
    if (switches.transparency)
        glEnable(GL_BLEND);
    else
        glDisable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
}

std::optional<glm::vec3> treeCullingCentre(glm::vec3 eye, const RenderSwitches& switches) {
    if (!switches.culling) return std::nullopt;
    return eye;
}

glm::ivec2 scaledSize(int width, int height, float scale) {
    const glm::vec2 size(static_cast<float>(width), static_cast<float>(height));
    // 3 pixels at scale 0.1 round to 0, which is raised to 1.
    return glm::max(glm::ivec2(glm::round(size * scale)), glm::ivec2(1));
}

glm::mat4 narrowedTo(const glm::ivec4& rect, glm::ivec2 size) {
    const glm::vec2 low = glm::vec2(rect.x, rect.y) / glm::vec2(size) * 2.0f - 1.0f;
    const glm::vec2 high = glm::vec2(rect.x + rect.z, rect.y + rect.w) / glm::vec2(size) * 2.0f - 1.0f;
    const glm::vec2 stretch = 2.0f / (high - low);
    const glm::vec2 centre = (low + high) * 0.5f;
    glm::mat4 narrowing(1.0f);
    narrowing[0][0] = stretch.x;
    narrowing[1][1] = stretch.y;
    // Column 3 is multiplied by w, so the shift survives the perspective divide. The right half of
    // a target spans 0 to 1: stretch 2, centre 0.5, shift -1 map it to -1 to 1.
    narrowing[3][0] = -stretch.x * centre.x;
    narrowing[3][1] = -stretch.y * centre.y;
    return narrowing;
}
