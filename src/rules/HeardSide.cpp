#include "rules/HeardSide.h"

#include "language/Translate.h"

#include <cmath>
#include <numbers>

namespace {

// Clockwise from ahead, each the middle of its 45 degrees.
// Marked for the catalogue: the captions show them in the player's words.
constexpr const char* sideNames[] = {N_("ahead"),  N_("ahead right"), N_("right"), N_("behind right"),
                                     N_("behind"), N_("behind left"), N_("left"),  N_("ahead left")};
constexpr int sideCount = 8;
constexpr int sideWidth = 360 / sideCount;

}  // namespace

namespace HeardSide {

int bearing(glm::vec3 source, glm::vec3 position, float yaw) {
    const glm::vec3 offset = source - position;
    // The player's left on the ground is (sin(yaw + pi/2), 0, cos(yaw + pi/2)).
    const float ahead = offset.x * std::sin(yaw) + offset.z * std::cos(yaw);
    const float right = -(offset.x * std::cos(yaw) - offset.z * std::sin(yaw));
    if (ahead == 0.0f && right == 0.0f) return 0;
    const float degrees = std::atan2(right, ahead) * 180.0f / std::numbers::pi_v<float>;
    return (static_cast<int>(std::lround(degrees)) + 360) % 360;
}

const char* name(int bearingDegrees) {
    const int turned = ((bearingDegrees % 360) + 360 + sideWidth / 2) % 360;
    return sideNames[turned / sideWidth];
}

}  // namespace HeardSide
