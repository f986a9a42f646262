#pragma once

#include "GlContext.h"

#include "app/Game.h"
#include "gl/ColorTarget.h"
#include "gl/ShadowTarget.h"

#include <glm/glm.hpp>

#include <memory>

// The context as a frame's end leaves it, whatever a test drew.
inline void leaveAsAFrameEnds() {
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glUseProgram(0);
    glActiveTexture(GL_TEXTURE0);
    glPolygonMode(GL_FRONT_AND_BACK, GL_FILL);
    for (GLenum capability : {GL_DEPTH_TEST, GL_BLEND, GL_SCISSOR_TEST, GL_CLIP_DISTANCE0}) glDisable(capability);
}

// Tests on the whole game: a fresh Game with every program, texture, object
// and render target on the shared hidden window, its camera at the player's
// start. After each test the game goes and the context is left as a frame's
// end leaves it, so nothing one test changes reaches another, whatever order
// they run in.
class WholeGameTest : public GlTest {
protected:
    void SetUp() override {
        GlTest::SetUp();
        game = std::make_unique<Game>();
        game->useWindow(GlContext::window());
        game->buildRenderer();
        const Player& start = game->round().world().player();
        game->placePlayer(start.position, start.horizontalAngle, start.verticalAngle);
        glViewport(0, 0, game->windowSize().x, game->windowSize().y);
    }

    void TearDown() override {
        game.reset();
        leaveAsAFrameEnds();
        GlTest::TearDown();
    }

    std::unique_ptr<Game> game;
};
