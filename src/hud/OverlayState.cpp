/*
 * Saves GL state on construction, sets what flat shapes need, and restores it on destruction.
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

// The members, `blending` first, are initialised before the body runs, so they see the state as it
// was before the changes below.
OverlayState::OverlayState() : depthTest(glIsEnabled(GL_DEPTH_TEST)), cullFace(glIsEnabled(GL_CULL_FACE)) {
    glGetIntegerv(GL_POLYGON_MODE, polygonMode);
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    glPolygonMode(GL_FRONT_AND_BACK, GL_FILL);
}

OverlayState::~OverlayState() {
    glPolygonMode(GL_FRONT_AND_BACK, static_cast<GLenum>(polygonMode[0]));
    setEnabled(GL_DEPTH_TEST, depthTest);
    setEnabled(GL_CULL_FACE, cullFace);
}
