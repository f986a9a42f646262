#pragma once

#include "GlContext.h"

#include "app/Game.h"
#include "app/InputFlags.h"
#include "render/ColorTarget.h"
#include "render/ShadowTarget.h"

#include <glm/glm.hpp>

// One Game with every program, texture, object and render target, built once
// per test process on the shared hidden window (loading it takes a while).
inline Game& wholeGame() {
    static Game* game = [] {
        glfwMakeContextCurrent(GlContext::window());
        auto* built = new Game();
        built->window = GlContext::window();
        built->loadResources();
        built->buildWorld();
        glBindFramebuffer(GL_FRAMEBUFFER, 0);
        return built;
    }();
    return *game;
}

// Points the camera from `eye` along yaw and pitch, as a frame would.
inline void aimCamera(Game& game, glm::vec3 eye, float yaw, float pitch) {
    const bool walking = !godMode;
    godMode = true;  // free flight: the eye stays where it is put
    game.position = eye;
    game.horizontalAngle = yaw;
    game.verticalAngle = pitch;
    game.applyCameraInput(CameraInput::still(game.width, game.height), 0.0f);
    godMode = !walking;
}
