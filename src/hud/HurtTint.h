#pragma once

#include "hud/HurtFade.h"

#include <GL/glew.h>
#include <glm/glm.hpp>

class ShaderProgram;

// The screen's edges tinted red for a moment when the player is hurt, the
// middle left clear, stronger on the side the hurt came from: one triangle
// over the viewport with the "hurtTint" program. Idle, it draws nothing and
// touches no GL state.
class HurtTint {
public:
    explicit HurtTint(const ShaderProgram& program);
    ~HurtTint();
    HurtTint(const HurtTint&) = delete;
    HurtTint& operator=(const HurtTint&) = delete;

    // `towards`: the side of the window the hurt came from, a unit step from
    // the middle (x right, y up); zero for all round alike.
    void hurt(double now, float health, glm::vec2 towards = glm::vec2(0.0f)) {
        if (fade.hurt(now, health)) side = towards;
    }
    void clear() { fade.clear(); }
    // Over the whole current viewport, `share` of its full strength. Leaves
    // its program and vertex array 0 bound; every other state as it was (see
    // OverlayState).
    void draw(double now, float share = 1.0f) const;

private:
    HurtFade fade;
    glm::vec2 side{0.0f};
    const ShaderProgram& program;
    GLint strengthLocation;
    GLint towardsLocation;
    GLuint vertexArray = 0;
};
