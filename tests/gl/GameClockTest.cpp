#include "GlContext.h"

#include "app/Game.h"

#include <memory>

namespace {

class GameClockTest : public GlTest {};

// The round's first step is the first frame's time, never the loading before
// it: a slow start would otherwise let the animals cover the field in that
// one step. The loading is most of building the renderer, so a clock started
// before it stands well before the end of the build.
TEST_F(GameClockTest, StartsOnceTheWorldCanBeSeen) {
    auto game = std::make_unique<Game>();
    game->useWindow(GlContext::window());
    const double beforeLoading = glfwGetTime();
    game->buildRenderer();
    const double loaded = glfwGetTime();
    ASSERT_GT(loaded - beforeLoading, 0.0);
    EXPECT_GE(game->lastFrameStarted(), beforeLoading + 0.9 * (loaded - beforeLoading));
    game.reset();
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
}

}  // namespace
