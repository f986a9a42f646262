#pragma once

#include "GlContext.h"

#include "app/Game.h"
#include "gl/ColorTarget.h"
#include "gl/ShadowTarget.h"

#include <glm/glm.hpp>

#include <memory>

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
        game->placePlayer(start.position(), start.horizontalAngle(), start.verticalAngle());
        glViewport(0, 0, game->windowSize().x, game->windowSize().y);
    }

    void TearDown() override {
        game.reset();
        GlContext::leaveAsAFrameEnds();
        GlTest::TearDown();
    }

    std::unique_ptr<Game> game;
};
