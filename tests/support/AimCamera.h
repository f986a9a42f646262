#pragma once

#include "app/Game.h"

// Points the game's camera from `eye` along yaw and pitch, as a frame would.
inline void aimCamera(Game& game, glm::vec3 eye, float yaw, float pitch) {
    Player& player = game.world.player;
    player.position = eye;
    player.horizontalAngle = yaw;
    player.verticalAngle = pitch;
    game.camera = Camera::of(player, game.width, game.height, game.camera);
}
