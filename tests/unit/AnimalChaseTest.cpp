#include "rules/Creature.h"
#include "rules/WorldLayout.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace {

// Height function whose ground is 0 everywhere, so a chase step lands at 0.1.
NoiseGenerator flatGround() { return NoiseGenerator({.amplitude = 0.0}); }

struct ChaseCase {
    std::string name;
    glm::vec3 start;
    glm::vec3 target;
    float seconds;
    float speed;
    glm::vec3 expected;  // world position after one step
};

// Worked by hand: the move is half of offset * factor * speed, and the height
// is always reset to the ground + 0.1.
const ChaseCase chaseCases[] = {
    // 20 away: factor = 0.1 * 0.5, step (2, 0, 0), world move 1.
    {"FarTargetClosesFixedShare", {0, 0, 0}, {20, 0, 0}, 0.1f, 2.0f, {1.0f, 0.1f, 0.0f}},
    // Exactly 10 away is near: factor = 0.1 / 10; the far rule would give 0.5.
    {"ExactlyTenAwayIsNear", {0, 0, 0}, {10, 0, 0}, 0.1f, 2.0f, {0.1f, 0.1f, 0.0f}},
    // Signed larger offset -3 is below 0.5: factor = 0.1 / 0.5.
    {"NegativeXAndZUseFloor", {0, 0, 0}, {-3, 0, -4}, 0.1f, 2.0f, {-0.6f, 0.1f, -0.8f}},
    // The signed larger offset is 2, not the magnitude 6: factor = 0.1 / 2.
    {"SignedNotMagnitude", {0, 0, 0}, {-6, 0, 2}, 0.1f, 2.0f, {-0.3f, 0.1f, 0.1f}},
    {"EqualOffsetsUseZ", {0, 0, 0}, {3, 0, 3}, 0.1f, 2.0f, {0.1f, 0.1f, 0.1f}},
    // Almost reached: both offsets below 0.5, so the floor applies.
    {"AlmostReachedUsesFloor", {0, 0, 0}, {0.2f, 0, 0.1f}, 0.1f, 2.0f, {0.04f, 0.1f, 0.02f}},
    {"SpeedScalesStep", {0, 0, 0}, {20, 0, 0}, 0.1f, 1.0f, {0.5f, 0.1f, 0.0f}},
    // Target height inside 10 keeps the near rule; the animal stays on the ground.
    {"TargetHeightKeepsNearRule", {0, 0, 0}, {6, 5, 0}, 0.1f, 2.0f, {0.1f, 0.1f, 0.0f}},
    // The same target lifted past 10 away switches to the far rule.
    {"TargetHeightSwitchesToFarRule", {0, 0, 0}, {6, 9, 0}, 0.1f, 2.0f, {0.3f, 0.1f, 0.0f}},
    // Near: a 0.6 s frame would carry it 1.2 times the gap; it stops on the target.
    {"LongFrameStopsAtTheTarget", {0, 0, 0}, {0.3f, 0, 0.2f}, 0.6f, 2.0f, {0.3f, 0.1f, 0.2f}},
    // Far: a 3 s frame would close 1.5 times the gap.
    {"LongFarFrameStopsAtTheTarget", {0, 0, 0}, {20, 0, 0}, 3.0f, 2.0f, {20.0f, 0.1f, 0.0f}},
    // No time, no walk: only the height settles.
    {"ZeroTimeOnlySettles", {2, 5, 3}, {4, 0, 1}, 0.0f, 2.0f, {2.0f, 0.1f, 3.0f}},
};

void PrintTo(const ChaseCase& c, std::ostream* out) { *out << c.name; }

class AnimalChaseTable : public ::testing::TestWithParam<ChaseCase> {};

TEST_P(AnimalChaseTable, MovesByTheChaseRule) {
    const ChaseCase& c = GetParam();
    const glm::vec3 moved = Creature::chaseStep(c.start, c.speed, c.seconds, c.target, flatGround());
    EXPECT_NEAR(moved.x, c.expected.x, 1e-5f);
    EXPECT_NEAR(moved.y, c.expected.y, 1e-6f);
    EXPECT_NEAR(moved.z, c.expected.z, 1e-5f);
}

INSTANTIATE_TEST_SUITE_P(ChaseRule, AnimalChaseTable, ::testing::ValuesIn(chaseCases),
                         [](const auto& info) { return info.param.name; });

// First grid point of the landscape whose ground lies `below` the given height.
std::optional<glm::vec2> groundPointBelow(const NoiseGenerator& noise, double height) {
    for (float x = 0.0f; x <= 25.6f; x += 0.2f)
        for (float z = 0.0f; z <= 25.6f; z += 0.2f)
            if (noise.groundHeight(x, z, 0.0) < height) return glm::vec2(x, z);
    return std::nullopt;
}

TEST(AnimalChase, StandsOnTheGroundAtItsNewPosition) {
    const NoiseGenerator noise;
    const glm::vec3 moved = Creature::chaseStep({3, 0, 4}, 2.0f, 0.5f, {8, 0, 4}, noise);
    // Sampled where it arrived, not where it started.
    EXPECT_NE(moved.x, 3.0f);
    EXPECT_EQ(moved.y, static_cast<float>(noise.groundHeight(moved.x, moved.z, 0.1)));
}

TEST(AnimalChase, WadesOnTheWaterSurfaceOverDeepWater) {
    const NoiseGenerator noise;
    const std::optional<glm::vec2> deep = groundPointBelow(noise, -1.0);
    ASSERT_TRUE(deep) << "the landscape has no deep water";
    const glm::vec3 start(deep->x, 0.0f, deep->y);
    const glm::vec3 moved = Creature::chaseStep(start, 2.0f, 0.0f, {0, 0, 0}, noise);
    EXPECT_EQ(moved.y, static_cast<float>(scene::waterLevel));
}

}  // namespace
