/*
 * Saves the blend, depth, culling and polygon settings on construction, switches to those for flat
 * overlays, and restores the saved ones on destruction. An instance therefore has to be a named
 * local that lives until the draw call is done.
 */
#include "hud/OverlayState.h"

namespace {

void setEnabled(GLenum capability, GLboolean enabled) {
    if (enabled)
        glEnable(capability);
    else
        glDisable(capability);
}

}  // namespace

OverlayState::OverlayState()
    : blend(glIsEnabled(GL_BLEND)), depthTest(glIsEnabled(GL_DEPTH_TEST)), cullFace(glIsEnabled(GL_CULL_FACE)) {
    // This query may write two values, front and back, so it needs the array.
    glGetIntegerv(GL_POLYGON_MODE, polygonMode);
    glGetIntegerv(GL_BLEND_SRC_RGB, &sourceRgb);
    glGetIntegerv(GL_BLEND_DST_RGB, &destinationRgb);
    glGetIntegerv(GL_BLEND_SRC_ALPHA, &sourceAlpha);
    glGetIntegerv(GL_BLEND_DST_ALPHA, &destinationAlpha);
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    glPolygonMode(GL_FRONT_AND_BACK, GL_FILL);
}

OverlayState::~OverlayState() {
    glPolygonMode(GL_FRONT_AND_BACK, static_cast<GLenum>(polygonMode[0]));
    // Colour and alpha factors are restored separately because they may have differed, though the
    // constructor sets both alike.
    glBlendFuncSeparate(static_cast<GLenum>(sourceRgb), static_cast<GLenum>(destinationRgb),
                        static_cast<GLenum>(sourceAlpha), static_cast<GLenum>(destinationAlpha));
    setEnabled(GL_BLEND, blend);
    setEnabled(GL_DEPTH_TEST, depthTest);
    setEnabled(GL_CULL_FACE, cullFace);
}
