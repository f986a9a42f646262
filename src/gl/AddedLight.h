#pragma once

#include "gl/SavedBlending.h"

#include <GL/glew.h>

// While it lives, what is drawn adds its light to what is there (scaled by
// its alpha) and writes no depth; when it goes, the blending and the depth
// writes are put back as it found them.
class AddedLight {
public:
    AddedLight();
    ~AddedLight();
    AddedLight(const AddedLight&) = delete;
    AddedLight& operator=(const AddedLight&) = delete;

private:
    SavedBlending blending;
    GLboolean depthWrites = GL_TRUE;
};
