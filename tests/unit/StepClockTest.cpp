#include "rules/StepClock.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <random>
#include <vector>

namespace {

constexpr double perSecond = 60.0;
constexpr int noCap = 1 << 30;

struct RateCase {
    const char* name;
    float frame;
    std::vector<int> pattern;  // steps per frame, repeating
};

// Frames as the loop hands them over, rounded to floats: whatever the rate, a
// run of frames completes the same steps as one long frame of that time.
TEST(StepClock, EveryFrameRateGivesTheStepsItsTimeHolds) {
    const RateCase cases[] = {
        {"exactly one step", 1.0f / 60.0f, {1}},
        {"a quarter step", 1.0f / 240.0f, {0, 0, 0, 1}},
        {"a fifth more than a step", 0.02f, {1, 1, 1, 1, 2}},
        {"ten frames a second", 0.1f, {6}},
        {"four steps", 1.0f / 15.0f, {4}},
    };
    for (const RateCase& rate : cases) {
        SCOPED_TRACE(rate.name);
        StepClock clock(perSecond, noCap);
        // Far past the point where float rounding of 1/60, summed, is a step.
        for (int frame = 0; frame < 1000000; ++frame) {
            const int expected = rate.pattern[static_cast<std::size_t>(frame) % rate.pattern.size()];
            ASSERT_EQ(clock.advance(rate.frame), expected) << "frame " << frame;
        }
    }
}

TEST(StepClock, ManyVeryShortFramesStillAddUp) {
    StepClock clock(perSecond, noCap);
    int steps = 0;
    for (int frame = 0; frame < 100000; ++frame) steps += clock.advance(1e-5);
    EXPECT_EQ(steps, 60);
}

TEST(StepClock, UnevenFramesKeepTheLongRunCount) {
    StepClock clock(perSecond, noCap);
    std::mt19937 random(7);
    std::uniform_real_distribution<float> frames(0.001f, 0.2f);
    double seconds = 0.0;
    long steps = 0;
    for (int frame = 0; frame < 100000; ++frame) {
        const float length = frames(random);
        seconds += length;
        steps += clock.advance(length);
    }
    EXPECT_NEAR(static_cast<double>(steps), seconds * perSecond, 1.0);
}

TEST(StepClock, AStallCatchesUpOnlyToTheCapAndLetsTheRestGo) {
    StepClock clock(perSecond, 15);
    EXPECT_EQ(clock.advance(0.01), 0);
    EXPECT_EQ(clock.advance(10.0), 15);
    EXPECT_EQ(clock.advance(1.0 / 60.0), 1);
    EXPECT_EQ(clock.advance(std::numeric_limits<double>::infinity()), 15);
    EXPECT_EQ(clock.advance(1.0 / 60.0), 1);
}

TEST(StepClock, TimeThatRunsBackwardsOrIsNoNumberCountsNothing) {
    StepClock clock(perSecond, noCap);
    EXPECT_EQ(clock.advance(0.01), 0);
    EXPECT_EQ(clock.advance(-1.0), 0);
    EXPECT_EQ(clock.advance(std::nan("")), 0);
    // Nothing of the first frame is carried past them.
    EXPECT_EQ(clock.advance(0.01), 0);
    EXPECT_EQ(clock.advance(1.0 / 60.0), 1);
}

}  // namespace
