#pragma once

#include "view/FrameQuality.h"

#include <array>
#include <cstddef>

// Chooses how much of each frame is drawn from the wall-clock length of the
// frames, so that a frame fits its budget. Plain arithmetic: the caller
// measures the frames and draws at the quality given.
//
// The rungs go down through the render scale first, then through the detail
// steps at the scale's floor, then to a last, lower scale. The frames are
// averaged over about half a second. A mean over budget steps one rung down;
// a step up needs the rung above to fit with a margin even if the frame grew
// by that rung's whole cost. A step up that had to be taken back soon after
// doubles the wait before the next one, so a still view settles instead of
// swinging between two rungs.
class QualityLadder {
public:
    struct Rung {
        FrameQuality quality;
        // At most how much longer a frame is on the rung above: the growth of
        // the pixel count, or what a detail step saves at most.
        double costAbove;
    };
    static const std::array<Rung, 9> rungs;

    // Frames of 80 a second, or of the pace the display or the frame cap set
    // when that is slower: a frame never waits less than that.
    static double budgetFor(double shortestFrameSeconds);

    explicit QualityLadder(double budgetSeconds = budgetFor(0.0));

    // Counts one frame of this many seconds; true when the quality changed.
    bool addFrame(double seconds);
    FrameQuality quality() const { return rungs[rung].quality; }

private:
    // How long the frames are averaged before a decision.
    static constexpr double averagingSeconds = 0.5;
    // A step up must leave this share of the budget unused.
    static constexpr double raiseMargin = 0.9;
    // The wait before a step up: after a step down, and at most.
    static constexpr double shortestRaiseWait = 1.0;
    static constexpr double longestRaiseWait = 16.0;
    // A step down this soon after a step up means the step up did not fit.
    static constexpr double failedRaiseSeconds = 3.0;

    bool lower();
    bool raise();
    bool rungAboveFits(double meanSeconds) const;

    double budget;
    std::size_t rung = 0;
    double windowSeconds = 0.0;
    int windowFrames = 0;
    double sinceChange = 0.0;
    double raiseWait;
    bool lastChangeRaised = false;
};
