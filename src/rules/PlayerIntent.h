#pragma once

// What the player asks of one step of the world: gathered from the window by
// the game, read by the rules. The turn is already in radians.
struct PlayerIntent {
    bool forward = false;  // W
    bool back = false;     // S
    bool right = false;    // D
    bool left = false;     // A
    float turnYaw = 0.0f;
    float turnPitch = 0.0f;
    // A throw asked since the last step; a round lets it fly only once the
    // last throw is far enough behind.
    bool throwSpear = false;
    // Free flight, no damage.
    bool godMode = false;
};
