#include "view/QualityLadder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

constexpr double budget = 1.0 / 60.0;

// A frame's length at a quality: a part that does not follow the pixels, one
// that follows their count, each detail step saving a share of the whole, and
// a ripple that repeats every few frames.
struct Load {
    double fixedSeconds;
    double fullPixelSeconds;
    double ripple = 0.0;
    double detailSaving = 0.06;

    double at(FrameQuality quality, int frame) const {
        const double wobble = 1.0 + ripple * std::sin(frame * 2.4);
        const double scale = quality.scale;
        const double detail = 1.0 - detailSaving * quality.detailStep;
        return (fixedSeconds + fullPixelSeconds * scale * scale) * detail * wobble;
    }
};

// Runs `seconds` of frames; returns the quality after each frame and the
// clock at each change.
struct Frames {
    std::vector<FrameQuality> qualities;
    std::vector<double> changeTimes;
};

Frames run(QualityLadder& controller, const Load& load, double seconds, double startClock = 0.0) {
    Frames result;
    double clock = startClock;
    for (int frame = 0; clock < startClock + seconds; ++frame) {
        const double length = load.at(controller.quality(), frame);
        clock += length;
        if (controller.addFrame(length)) result.changeTimes.push_back(clock);
        result.qualities.push_back(controller.quality());
    }
    return result;
}

// Lower is cheaper: a smaller scale, or at the same scale more detail left out.
bool cheaper(FrameQuality a, FrameQuality b) {
    return a.scale < b.scale || (a.scale == b.scale && a.detailStep > b.detailStep);
}

const FrameQuality top{1.0f, FrameQuality::fullDetail};
const FrameQuality bottom = QualityLadder::rungs.back().quality;

int mostChangesWithin(const std::vector<double>& times, double span) {
    int most = 0;
    for (std::size_t first = 0; first < times.size(); ++first) {
        int count = 0;
        for (std::size_t i = first; i < times.size() && times[i] - times[first] < span; ++i) ++count;
        most = std::max(most, count);
    }
    return most;
}

TEST(QualityLadder, AMachineWithinBudgetKeepsTheWholePicture) {
    QualityLadder controller(budget);
    const Frames result = run(controller, {0.004, 0.010, 0.3}, 30.0);
    EXPECT_TRUE(result.changeTimes.empty());
    EXPECT_EQ(controller.quality(), top);
}

TEST(QualityLadder, HeavyFramesStepDownRungByRungToTheBottom) {
    QualityLadder controller(budget);
    // Even the bottom rung cannot fit: 10 ms that never shrink.
    const Frames result = run(controller, {0.010, 0.040, 0.0, 0.0}, 10.0);
    ASSERT_EQ(result.changeTimes.size(), QualityLadder::rungs.size() - 1);
    for (std::size_t i = 1; i < result.qualities.size(); ++i)
        EXPECT_FALSE(cheaper(result.qualities[i - 1], result.qualities[i])) << "stepped up under load at frame " << i;
    EXPECT_EQ(controller.quality(), bottom);
    // The scale goes first; detail goes only at the scale's floor.
    EXPECT_EQ(result.qualities.front().detailStep, FrameQuality::fullDetail);
    for (const FrameQuality& quality : result.qualities)
        EXPECT_TRUE(quality.detailStep == FrameQuality::fullDetail || quality.scale <= 0.5f);
    // About half a second a rung: the whole way down within six seconds.
    EXPECT_LT(result.changeTimes.back(), 6.0);
}

TEST(QualityLadder, HeadroomBringsTheWholePictureBack) {
    QualityLadder controller(budget);
    run(controller, {0.010, 0.060, 0.0, 0.0}, 10.0);
    ASSERT_EQ(controller.quality(), bottom);
    // The load goes away: full size now takes 8 ms.
    const Frames result = run(controller, {0.002, 0.006}, 30.0, 10.0);
    EXPECT_EQ(controller.quality(), top);
    EXPECT_EQ(result.changeTimes.size(), QualityLadder::rungs.size() - 1);
}

// Loads that settle on a rung with little to spare: within the budget there
// and over it one rung up, so the ladder never tries the rung above. Once at
// the scale's floor, once among the detail steps.
TEST(QualityLadder, NoStepUpWithoutClearHeadroom) {
    struct Case {
        Load load;
        FrameQuality settled;
    };
    const Case cases[] = {
        {{0.002, 0.052}, {0.5f, FrameQuality::fullDetail}},  // 15 ms at 0.5, 21 at 0.6
        {{0.002, 0.060, 0.0, 0.06}, {0.5f, 1}},              // 17 ms at 0.5, 16 at detail 1
    };
    for (const Case& test : cases) {
        QualityLadder controller(budget);
        run(controller, test.load, 10.0);
        ASSERT_EQ(controller.quality(), test.settled);
        const Frames held = run(controller, test.load, 60.0, 10.0);
        EXPECT_TRUE(held.changeTimes.empty())
            << held.changeTimes.size() << " changes, the first at " << held.changeTimes.front() << " s";
    }
}

TEST(QualityLadder, AMiddleLoadSettlesWhereItFits) {
    // 16.7 ms is met at about 0.7 and missed at 0.8; the frames ripple by 10 %.
    const Load load{0.004, 0.024, 0.10};
    QualityLadder controller(budget);
    const Frames result = run(controller, load, 120.0);
    std::vector<double> settled;
    for (double time : result.changeTimes)
        if (time > 20.0) settled.push_back(time);
    EXPECT_LE(mostChangesWithin(settled, 10.0), 2);
    EXPECT_GE(controller.quality().scale, 0.6f);
    EXPECT_LE(controller.quality().scale, 0.8f);
    EXPECT_EQ(controller.quality().detailStep, FrameQuality::fullDetail);
}

// Frames over the budget on one rung and far under it on the rung below, as a
// machine that just misses: every step up is tried and taken back. The wait
// after each failed step up doubles, so the swings die down; at the scale's
// top and at the boundary between scale and detail alike.
TEST(QualityLadder, AStepUpThatKeepsFailingIsTriedLessAndLessOften) {
    for (const FrameQuality boundary : {top, FrameQuality{0.5f, FrameQuality::fullDetail}}) {
        QualityLadder controller(budget);
        std::vector<double> changes;
        double clock = 0.0;
        while (clock < 120.0) {
            const double length = cheaper(controller.quality(), boundary) ? 0.008 : 0.0185;
            clock += length;
            if (controller.addFrame(length)) changes.push_back(clock);
        }
        std::vector<double> late;
        for (double time : changes)
            if (time > 40.0) late.push_back(time);
        EXPECT_GE(changes.size(), 4u);
        EXPECT_LE(mostChangesWithin(late, 10.0), 2) << "at scale " << boundary.scale;
    }
}

TEST(QualityLadder, NeverLeavesItsRungs) {
    QualityLadder controller(budget);
    const Load loads[] = {{1.0, 1.0}, {0.0002, 0.0}, {0.05, 0.0}, {0.0, 0.0005}, {0.3, 0.3}, {0.0, 0.0001}};
    for (const Load& load : loads) {
        for (const FrameQuality& quality : run(controller, load, 20.0).qualities) {
            ASSERT_FALSE(cheaper(quality, bottom));
            ASSERT_FALSE(cheaper(top, quality));
        }
    }
}

// A frame a display or a cap holds back is not a slow one.
TEST(QualityLadder, TheBudgetIsEightyAFrameOrTheSlowerPaceSet) {
    const struct {
        double shortestFrame;
        double budget;
    } cases[] = {{0.0, 1.0 / 80.0}, {1.0 / 144.0, 1.0 / 80.0}, {1.0 / 60.0, 1.1 / 60.0}, {1.0 / 30.0, 1.1 / 30.0}};
    for (const auto& test : cases)
        EXPECT_DOUBLE_EQ(QualityLadder::budgetFor(test.shortestFrame), test.budget) << test.shortestFrame;
}

// The default is the frames of the game on an uncapped display: a load of
// 14 ms a frame, within a sixtieth, is over it.
TEST(QualityLadder, TheDefaultBudgetAsksForEightyFrames) {
    QualityLadder controller;
    run(controller, {0.014, 0.0}, 2.0);
    EXPECT_NE(controller.quality(), top);
}

}  // namespace
