#pragma once

#include "rules/WorldLayout.h"

// Where things stand in the scene, for every file of the game that places,
// moves or draws them.
namespace scene {

// The eye floats this far above the ground under it,
inline constexpr double eyeHeight = 0.22;
// and a walking eye never comes closer to the water than a tenth. As a double
// it is one unit in the last place off -0.7, which moves no float built from
// it: the reflection's offset from any float height comes out the same.
inline constexpr double lowestEye = waterLevel + 0.1;

// Heights are sampled at these exact double coordinates, not at the float
// ones the vectors hold.
inline constexpr double playerStartX = 8.74;
inline constexpr double playerStartZ = 11.47;
inline constexpr double fireX = 7.62;
inline constexpr double fireZ = 15.75;

}  // namespace scene
