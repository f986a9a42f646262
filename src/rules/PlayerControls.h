#pragma once

// What the player asks of one step of the world: gathered from the window by
// the game, read by the rules. The turn is already in radians.
struct PlayerControls {
    bool forward = false;  // W
    bool back = false;     // S
    bool right = false;    // D
    bool left = false;     // A
    float turnYaw = 0.0f;
    float turnPitch = 0.0f;
    // An accepted throw click since the last step.
    bool throwSpear = false;
    // Free flight, no damage.
    bool godMode = false;
};
