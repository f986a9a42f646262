/*
 * Reads the blend switch and factors from GL when made and writes them back when destroyed, so
 * guards that overlap must end in reverse order.
 */
#include "gl/SavedBlending.h"

SavedBlending::SavedBlending() : enabled(glIsEnabled(GL_BLEND)) {
    glGetIntegerv(GL_BLEND_SRC_RGB, &sourceRgb);
    glGetIntegerv(GL_BLEND_DST_RGB, &destinationRgb);
    glGetIntegerv(GL_BLEND_SRC_ALPHA, &sourceAlpha);
    glGetIntegerv(GL_BLEND_DST_ALPHA, &destinationAlpha);
}

SavedBlending::~SavedBlending() {
    // Colour and alpha factors may differ, so all four are set separately.
    glBlendFuncSeparate(static_cast<GLenum>(sourceRgb), static_cast<GLenum>(destinationRgb),
                        static_cast<GLenum>(sourceAlpha), static_cast<GLenum>(destinationAlpha));
    if (enabled)
        glEnable(GL_BLEND);
    else
        glDisable(GL_BLEND);
}
