#include "gl/RenderScale.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

constexpr double budget = 1.0 / 60.0;

// A frame's length at a scale: a part that does not follow the pixels, one
// that follows their count, and a ripple that repeats every few frames.
struct Load {
    double fixedSeconds;
    double fullPixelSeconds;
    double ripple = 0.0;

    double at(double scale, int frame) const {
        const double wobble = 1.0 + ripple * std::sin(frame * 2.4);
        return (fixedSeconds + fullPixelSeconds * scale * scale) * wobble;
    }
};

// Runs `seconds` of frames; returns the scale after each frame and the
// clock at each change.
struct Frames {
    std::vector<double> scales;
    std::vector<double> changeTimes;
};

Frames run(RenderScale& controller, const Load& load, double seconds, double startClock = 0.0) {
    Frames result;
    double clock = startClock;
    for (int frame = 0; clock < startClock + seconds; ++frame) {
        const double length = load.at(controller.scale(), frame);
        clock += length;
        if (controller.addFrame(length)) result.changeTimes.push_back(clock);
        result.scales.push_back(controller.scale());
    }
    return result;
}

int mostChangesWithin(const std::vector<double>& times, double span) {
    int most = 0;
    for (std::size_t first = 0; first < times.size(); ++first) {
        int count = 0;
        for (std::size_t i = first; i < times.size() && times[i] - times[first] < span; ++i) ++count;
        most = std::max(most, count);
    }
    return most;
}

TEST(RenderScale, AMachineWithinBudgetKeepsFullResolution) {
    RenderScale controller;
    const Frames result = run(controller, {0.004, 0.010, 0.3}, 30.0);
    EXPECT_TRUE(result.changeTimes.empty());
    EXPECT_EQ(controller.scale(), 1.0);
}

TEST(RenderScale, HeavyFramesLowerTheScaleStepByStepToTheFloor) {
    RenderScale controller;
    // Even a quarter of the pixels cannot fit: 10 ms that never shrink.
    const Frames result = run(controller, {0.010, 0.040}, 10.0);
    ASSERT_EQ(result.changeTimes.size(), RenderScale::steps.size() - 1);
    for (std::size_t i = 1; i < result.scales.size(); ++i)
        EXPECT_GE(result.scales[i - 1] - result.scales[i], -1e-9) << "raised under load at frame " << i;
    EXPECT_EQ(controller.scale(), 0.5);
    // About half a second a step: the whole way down within five seconds.
    EXPECT_LT(result.changeTimes.back(), 5.0);
}

TEST(RenderScale, HeadroomBringsTheScaleBackUp) {
    RenderScale controller;
    run(controller, {0.002, 0.060}, 10.0);
    ASSERT_EQ(controller.scale(), 0.5);
    // The load goes away: full size now takes 8 ms.
    const Frames result = run(controller, {0.002, 0.006}, 20.0, 10.0);
    EXPECT_EQ(controller.scale(), 1.0);
    EXPECT_EQ(result.changeTimes.size(), RenderScale::steps.size() - 1);
}

// Just within the budget at the floor (15 ms) and over it one step up
// (21 ms): no headroom, so the scale never tries the step up.
TEST(RenderScale, NoRaiseWithoutClearHeadroom) {
    RenderScale controller;
    const Frames down = run(controller, {0.002, 0.052}, 10.0);
    ASSERT_EQ(controller.scale(), 0.5);
    const Frames held = run(controller, {0.002, 0.052}, 60.0, 10.0);
    EXPECT_TRUE(held.changeTimes.empty()) << held.changeTimes.size() << " changes, the first at "
                                          << held.changeTimes.front() << " s";
    EXPECT_EQ(down.changeTimes.size(), RenderScale::steps.size() - 1);
}

TEST(RenderScale, AMiddleLoadSettlesWhereItFits) {
    // 16.7 ms is met at about 0.7 and missed at 0.8; the frames ripple by 10 %.
    const Load load{0.004, 0.024, 0.10};
    RenderScale controller;
    const Frames result = run(controller, load, 120.0);
    std::vector<double> settled;
    for (double time : result.changeTimes)
        if (time > 20.0) settled.push_back(time);
    EXPECT_LE(mostChangesWithin(settled, 10.0), 2);
    EXPECT_GE(controller.scale(), 0.6);
    EXPECT_LE(controller.scale(), 0.8);
}

// Frames over the budget at full size and far under it at 0.9, as a machine
// whose full-size frames just miss: every raise is tried and taken back. The
// wait after each failed raise doubles, so the swings die down.
TEST(RenderScale, ARaiseThatKeepsFailingIsTriedLessAndLessOften) {
    RenderScale controller;
    std::vector<double> changes;
    double clock = 0.0;
    while (clock < 120.0) {
        const double length = controller.scale() == 1.0 ? 0.0185 : 0.008;
        clock += length;
        if (controller.addFrame(length)) changes.push_back(clock);
    }
    std::vector<double> late;
    for (double time : changes)
        if (time > 40.0) late.push_back(time);
    EXPECT_GE(changes.size(), 4u);
    EXPECT_LE(mostChangesWithin(late, 10.0), 2);
}

TEST(RenderScale, NeverLeavesItsRange) {
    RenderScale controller;
    const Load loads[] = {{1.0, 1.0}, {0.0002, 0.0}, {0.05, 0.0}, {0.0, 0.0005}, {0.3, 0.3}, {0.0, 0.0001}};
    for (const Load& load : loads) {
        for (double scale : run(controller, load, 20.0).scales) {
            ASSERT_GE(scale, 0.5);
            ASSERT_LE(scale, 1.0);
        }
    }
}

}  // namespace
