#include "gl/LiveObjects.h"

#include <GL/glew.h>

#include <array>

namespace {

// Names are handed out from 1 and the freed ones given again, so the live
// ones of a kind lie below the first long run of dead names.
constexpr GLuint deadRunToStop = 4096;

bool isShaderOrProgram(GLuint name) { return glIsShader(name) || glIsProgram(name); }

int countOfKind(GLboolean (*alive)(GLuint)) {
    int live = 0;
    GLuint dead = 0;
    for (GLuint name = 1; dead < deadRunToStop; ++name) {
        if (alive(name)) {
            ++live;
            dead = 0;
        } else {
            ++dead;
        }
    }
    return live;
}

}  // namespace

namespace LiveObjects {

int count() {
    // GLEW's entry points are pointers, read once the context is current.
    const std::array<GLboolean (*)(GLuint), 8> kinds = {
        glIsBuffer,       glIsTexture, glIsVertexArray,       glIsFramebuffer,
        glIsRenderbuffer, glIsQuery,   glIsTransformFeedback, glIsSampler,
    };
    int live = 0;
    for (const auto alive : kinds) live += countOfKind(alive);
    // Shaders and programs share one set of names.
    live += countOfKind([](GLuint name) -> GLboolean { return isShaderOrProgram(name); });
    return live;
}

}  // namespace LiveObjects
