/*
 * Switches to additive drawing; the blending member has saved the old blend state before the
 * constructor's body runs, and restores it after the destructor's.
 */
#include "gl/AddedLight.h"

AddedLight::AddedLight() {
    glGetBooleanv(GL_DEPTH_WRITEMASK, &depthWrites);
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE);
    glDepthMask(GL_FALSE);
}

AddedLight::~AddedLight() { glDepthMask(depthWrites); }
