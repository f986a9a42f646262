#pragma once

#include "app/Game.h"
#include "app/InputFlags.h"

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
