/*
 * Pins the terrain noise to known numbers, so that a change in the arithmetic that would reshape
 * the landscape shows up as a failure. Heights are checked at fixed points with the default shape,
 * then with fewer octaves, and the lattice hash beneath them is checked by itself.
 */
#include "rules/NoiseGenerator.h"

#include <gtest/gtest.h>

namespace {

struct HeightCase {
    double x;
    double z;
    double expected;
};

constexpr double tolerance = 1e-9;

// The first two points are each other with x and z exchanged, and several have negative
// coordinates, where rounding toward zero and rounding down differ.
const HeightCase referenceHeights[] = {
    {8.74, 11.47, 0.0299238484}, {11.47, 8.74, 0.6407515713}, {7.62, 15.75, 0.0928004289}, {50, 50, -0.2987382679},
    {-40, -40, -1.1892017631},   {0, 0, -1.7995411032},       {12.8, 12.8, -0.5205880884}, {-75, -61.3, 0.1451864203},
};

TEST(NoiseGenerator, MatchesReferenceHeights) {
    const NoiseGenerator noise;
    for (const HeightCase& c : referenceHeights) {
        EXPECT_NEAR(noise.heightAt(c.x, c.z), c.expected, tolerance) << "at (" << c.x << ", " << c.z << ")";
    }
}

TEST(NoiseGenerator, DefaultsAreTheLandscapeParameters) {
    const NoiseShape shape = NoiseGenerator().shape();
    EXPECT_EQ(shape.persistence, 1.2);
    EXPECT_EQ(shape.frequency, 0.1);
    EXPECT_EQ(shape.amplitude, 2.0);
    EXPECT_EQ(shape.octaves, 4);
    EXPECT_EQ(shape.seed, 6);
}

TEST(NoiseGenerator, SingleOctave) {
    // Only the octave count is named; the other fields keep the defaults checked above.
    const NoiseGenerator noise({.octaves = 1});
    EXPECT_NEAR(noise.heightAt(8.74, 11.47), 0.0812554623, tolerance);
}

TEST(NoiseGenerator, NoOctavesGiveFlatGround) {
    for (int octaves : {0, -1, -100}) {
        const NoiseGenerator noise({.octaves = octaves});
        // Compared exactly, because with no octave to add the height must be zero itself and not
        // merely near it.
        EXPECT_EQ(noise.heightAt(8.74, 11.47), 0.0) << octaves << " octaves";
        EXPECT_EQ(noise.heightAt(-75, -61.3), 0.0) << octaves << " octaves";
    }
}

TEST(NoiseGenerator, NegativeCoordinatesTruncateTowardZero) {
    // A floor-based lattice would give 0.2458026624 here.
    EXPECT_NEAR(NoiseGenerator().heightAt(-75, -61.3), 0.1451864203, tolerance);
}

TEST(NoiseGenerator, IsNotSymmetricInItsArguments) {
    const NoiseGenerator noise;
    EXPECT_GT(std::abs(noise.heightAt(8.74, 11.47) - noise.heightAt(11.47, 8.74)), 0.5);
}

TEST(NoiseGenerator, LatticeValues) {
    EXPECT_NEAR(NoiseGenerator::latticeNoise(0), -0.2817909839, tolerance);
    // The divisor is 2 to the power 30. The quotient is about 1.28179, which gives the -0.28179 of
    // the line above, here held to a far tighter tolerance.
    EXPECT_NEAR(NoiseGenerator::latticeNoise(0), 1.0 - 1376312589.0 / 1073741824.0, 1e-15);
    EXPECT_NEAR(NoiseGenerator::latticeNoise(1), -0.2263730513, tolerance);
}

TEST(NoiseGenerator, LatticeHashWrapsForExtremeIndices) {
    // The lowest int is written as a subtraction because 2147483648 does not fit an int, and the
    // list needs elements of one type.
    for (int n : {2147483647, -2147483647 - 1, -1, 123456789}) {
        const double value = NoiseGenerator::latticeNoise(n);
        // The ends differ on purpose: by the formula above, a hash of 0 gives exactly 1, while the
        // largest, 2147483647, stays just above -1.
        EXPECT_GT(value, -1.0) << n;
        EXPECT_LE(value, 1.0) << n;
    }
}

TEST(NoiseGenerator, PlayerStartHeight) {
    const NoiseGenerator noise;
    EXPECT_FLOAT_EQ(static_cast<float>(noise.groundHeight(8.74, 11.47, 0.22)), 0.27984771f);
}

}  // namespace
