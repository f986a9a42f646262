#pragma once

#include <GL/glew.h>

// Puts back, when it goes, the framebuffers bound for drawing and reading when
// it was made: a constructor that must bind its own framebuffer to build it
// leaves the caller's target as it was.
class SavedFramebuffer {
public:
    SavedFramebuffer();
    ~SavedFramebuffer();
    SavedFramebuffer(const SavedFramebuffer&) = delete;
    SavedFramebuffer& operator=(const SavedFramebuffer&) = delete;

private:
    GLint draw = 0;
    GLint read = 0;
};
