#pragma once

// Where things stand in the scene, for every file of the game that places,
// moves or draws them.
namespace scene {

// The eye floats this far above the ground under it.
inline constexpr double eyeHeight = 0.22;

// Heights are sampled at these exact double coordinates, not at the float
// ones the vectors hold.
inline constexpr double playerStartX = 8.74;
inline constexpr double playerStartZ = 11.47;
inline constexpr double fireX = 7.62;
inline constexpr double fireZ = 15.75;

// Side of the square shadow map in texels.
inline constexpr int shadowMapSize = 1024;

}  // namespace scene
