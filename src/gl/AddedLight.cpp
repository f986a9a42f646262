#include "gl/AddedLight.h"

AddedLight::AddedLight() : blending(glIsEnabled(GL_BLEND)) {
    glGetBooleanv(GL_DEPTH_WRITEMASK, &depthWrites);
    glGetIntegerv(GL_BLEND_SRC_RGB, &sourceColour);
    glGetIntegerv(GL_BLEND_DST_RGB, &destinationColour);
    glGetIntegerv(GL_BLEND_SRC_ALPHA, &sourceAlpha);
    glGetIntegerv(GL_BLEND_DST_ALPHA, &destinationAlpha);
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE);
    glDepthMask(GL_FALSE);
}

AddedLight::~AddedLight() {
    if (blending == GL_FALSE) glDisable(GL_BLEND);
    glBlendFuncSeparate(static_cast<GLenum>(sourceColour), static_cast<GLenum>(destinationColour),
                        static_cast<GLenum>(sourceAlpha), static_cast<GLenum>(destinationAlpha));
    glDepthMask(depthWrites);
}
