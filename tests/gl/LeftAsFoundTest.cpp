#include "GlContext.h"

#include "gl/ColorTarget.h"
#include "gl/ShadowCache.h"
#include "gl/ShadowTarget.h"
#include "objects/ParticleSystem.h"

#include <functional>
#include <memory>

namespace {

GLuint binding(GLenum which) {
    GLint bound = -1;
    glGetIntegerv(which, &bound);
    return static_cast<GLuint>(bound);
}

// A target of the caller's is bound for drawing and another for reading: what
// makes a target of its own puts both back, so no caller depends on which
// target was made last.
TEST_F(GlTest, MakingATargetLeavesTheCallersFramebuffersBound) {
    const ColorTarget drawn(16, 16);
    const ColorTarget read(16, 16);
    const std::pair<const char*, std::function<std::shared_ptr<void>()>> makers[] = {
        {"ColorTarget", [] { return std::make_shared<ColorTarget>(32, 32); }},
        {"ShadowTarget", [] { return std::make_shared<ShadowTarget>(32); }},
        {"ShadowCache", [] { return std::make_shared<ShadowCache>(32); }},
    };
    for (const auto& [name, make] : makers) {
        glBindFramebuffer(GL_DRAW_FRAMEBUFFER, drawn.framebuffer());
        glBindFramebuffer(GL_READ_FRAMEBUFFER, read.framebuffer());
        const std::shared_ptr<void> made = make();
        EXPECT_EQ(binding(GL_DRAW_FRAMEBUFFER_BINDING), drawn.framebuffer()) << name;
        EXPECT_EQ(binding(GL_READ_FRAMEBUFFER_BINDING), read.framebuffer()) << name;
    }
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
}

// The fire's update turns rasterising off for itself only: the passes that
// draw after it need not know it ran.
TEST_F(GlTest, FireUpdateLeavesRasterisingAsItWas) {
    ParticleSystem fire{glm::vec3(0.0f)};
    ASSERT_TRUE(fire.init());
    for (const bool discarding : {false, true}) {
        if (discarding) glEnable(GL_RASTERIZER_DISCARD);
        fire.updateParticles(0.016f);
        EXPECT_EQ(glIsEnabled(GL_RASTERIZER_DISCARD) == GL_TRUE, discarding);
        EXPECT_GE(fire.count(), 1) << "the update ran";
    }
    glDisable(GL_RASTERIZER_DISCARD);
    glUseProgram(0);
    glBindVertexArray(0);
}

}  // namespace
