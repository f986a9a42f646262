#pragma once

#include <glm/glm.hpp>

// Where a sound's source lies for someone at `position` whose gaze on the
// ground is (sin yaw, 0, cos yaw): the same bearing pans the sound and names
// the side its caption gives.
namespace HeardSide {

// Whole degrees clockwise from ahead: 0 ahead, 90 right, 180 behind, 270
// left; 0 for a source at the listener's own place.
int bearing(glm::vec3 source, glm::vec3 position, float yaw);

// "ahead", "ahead right", "right", "behind right", "behind", "behind left",
// "left" or "ahead left": eight sides of 45 degrees, each centred on its name.
const char* name(int bearingDegrees);

}  // namespace HeardSide
