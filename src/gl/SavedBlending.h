#pragma once

#include <GL/glew.h>

// Puts back, when it goes, whether blending was on and its factors, as it
// found them when it was made.
class SavedBlending {
public:
    SavedBlending();
    ~SavedBlending();
    SavedBlending(const SavedBlending&) = delete;
    SavedBlending& operator=(const SavedBlending&) = delete;

private:
    GLboolean enabled;
    GLint sourceRgb = GL_ONE;
    GLint destinationRgb = GL_ZERO;
    GLint sourceAlpha = GL_ONE;
    GLint destinationAlpha = GL_ZERO;
};
