/*
 * Reads both bindings when made and rebinds each when destroyed, separately because the two may
 * differ.
 */
#include "gl/SavedFramebuffer.h"

SavedFramebuffer::SavedFramebuffer() {
    glGetIntegerv(GL_DRAW_FRAMEBUFFER_BINDING, &draw);
    glGetIntegerv(GL_READ_FRAMEBUFFER_BINDING, &read);
}

SavedFramebuffer::~SavedFramebuffer() {
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, static_cast<GLuint>(draw));
    glBindFramebuffer(GL_READ_FRAMEBUFFER, static_cast<GLuint>(read));
}
