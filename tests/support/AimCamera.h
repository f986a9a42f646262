#pragma once

#include "app/Game.h"

// Points the camera from `eye` along yaw and pitch, as a frame would.
inline void aimCamera(Game& game, glm::vec3 eye, float yaw, float pitch) {
    game.world.player.position = eye;
    game.world.player.horizontalAngle = yaw;
    game.world.player.verticalAngle = pitch;
    game.camera = Camera::of(game.world.player, game.width, game.height, game.camera);
}
