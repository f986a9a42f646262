#pragma once

#include <array>
#include <cstddef>

// Chooses the share of the window's width and height the 3D passes draw at,
// from the wall-clock length of the frames, so that a frame fits its budget.
// Plain arithmetic: the caller measures the frames and applies the scale.
//
// The frames are averaged over about half a second. A mean over budget lowers
// the scale one step; a raise needs the next step to fit with a margin even
// if the whole frame grew with its pixel count. A raise that had to be taken
// back soon after doubles the wait before the next raise, so a still view
// settles instead of swinging between two steps.
class RenderScale {
public:
    static constexpr std::array<double, 6> steps = {1.0, 0.9, 0.8, 0.7, 0.6, 0.5};

    explicit RenderScale(double budgetSeconds = 1.0 / 60.0);

    // Counts one frame of this many seconds; true when the scale changed.
    bool addFrame(double seconds);
    double scale() const { return steps[step]; }

private:
    // How long the frames are averaged before a decision.
    static constexpr double averagingSeconds = 0.5;
    // A raise must leave this share of the budget unused.
    static constexpr double raiseMargin = 0.9;
    // The wait before a raise: after a lowering, and at most.
    static constexpr double shortestRaiseWait = 1.0;
    static constexpr double longestRaiseWait = 16.0;
    // A lowering this soon after a raise means the raise did not fit.
    static constexpr double failedRaiseSeconds = 3.0;

    bool lower();
    bool raise();
    bool nextStepFits(double meanSeconds) const;

    double budget;
    std::size_t step = 0;
    double windowSeconds = 0.0;
    int windowFrames = 0;
    double sinceChange = 0.0;
    double raiseWait;
    bool lastChangeRaised = false;
};
