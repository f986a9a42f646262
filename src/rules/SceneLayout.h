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

}  // namespace scene
