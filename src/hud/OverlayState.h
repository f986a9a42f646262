#pragma once

#include "gl/SavedBlending.h"

#include <GL/glew.h>

// While alive: blending on (straight alpha), no depth test, no face culling,
// filled polygons, so a HUD shape blends over whatever lies beneath it. Gone,
// it puts back each of these as it found it.
class OverlayState {
public:
    OverlayState();
    ~OverlayState();
    OverlayState(const OverlayState&) = delete;
    OverlayState& operator=(const OverlayState&) = delete;

private:
    SavedBlending blending;
    GLboolean depthTest;
    GLboolean cullFace;
    GLint polygonMode[2] = {GL_FILL, GL_FILL};
};
