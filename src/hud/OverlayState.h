#pragma once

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
    GLboolean blend;
    GLboolean depthTest;
    GLboolean cullFace;
    GLint polygonMode[2] = {GL_FILL, GL_FILL};
    GLint sourceRgb = GL_ONE;
    GLint destinationRgb = GL_ZERO;
    GLint sourceAlpha = GL_ONE;
    GLint destinationAlpha = GL_ZERO;
};
