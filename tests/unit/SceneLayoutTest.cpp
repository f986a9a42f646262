#include "rules/SceneLayout.h"

#include <gtest/gtest.h>

namespace {

// What is derived from the water level lands on the very floats the game has
// always drawn with: the walking eye's floor and the cuts of the water images.
TEST(SceneLayout, WaterLevelGivesTheFloorAndTheCutsAsTheirFloats) {
    EXPECT_EQ(static_cast<float>(scene::waterLevel), -0.8f);
    EXPECT_EQ(static_cast<float>(scene::lowestEye), -0.7f);
    EXPECT_EQ(static_cast<float>(-scene::reflectionCut), 1.6f);
    EXPECT_EQ(static_cast<float>(scene::refractionCut), -0.3f);
}

}  // namespace
