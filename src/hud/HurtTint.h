#pragma once

#include "hud/HurtFade.h"

#include <GL/glew.h>

class ShaderProgram;

// The screen's edges tinted red for a moment when the player is hurt, the
// middle left clear: one triangle over the viewport with the "hurtTint"
// program. Idle, it draws nothing and touches no GL state.
class HurtTint {
public:
    explicit HurtTint(const ShaderProgram& program);
    ~HurtTint();
    HurtTint(const HurtTint&) = delete;
    HurtTint& operator=(const HurtTint&) = delete;

    void hurt(double now, float health) { fade.hurt(now, health); }
    // Over the whole current viewport. Leaves its program and vertex array 0
    // bound; every other state as it was (see OverlayState).
    void draw(double now) const;

private:
    HurtFade fade;
    GLuint program;
    GLint strengthLocation;
    GLuint vertexArray = 0;
};
