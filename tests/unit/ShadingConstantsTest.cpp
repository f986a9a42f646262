#include "generated/ShadingConstants.h"

#include <gtest/gtest.h>

// The shaders light the slopes along toSun while the shadow map is rendered
// from lightPosition: if one changes without the other, shadows fall on lit
// slopes.
TEST(ShadingConstants, SunDirectionPointsAtTheShadowLight) {
    const glm::vec3 towardsLight = glm::normalize(shading::lightPosition);
    for (int axis = 0; axis < 3; ++axis) EXPECT_NEAR(shading::toSun[axis], towardsLight[axis], 1e-6f) << axis;
}

TEST(ShadingConstants, FogStartsBeforeItIsComplete) {
    EXPECT_GT(shading::fogStart, 0.0f);
    EXPECT_LT(shading::fogStart, shading::fogEnd);
}
