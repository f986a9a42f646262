#include "rules/StepClock.h"

#include <cmath>

namespace {

// Frame times arrive rounded to floats, so a frame of one step comes a hair
// over or under it. Within this share of a step the time that completes steps
// counts as whole steps: the rounding can neither drop a step nor, over a long
// run, add one.
constexpr double wholeStepTolerance = 1e-3;

}  // namespace

int StepClock::advance(double seconds) {
    const double due = carried + seconds * stepsPerSecond;
    // Also keeps a clock that went backwards, or a NaN, from counting.
    if (!(due > 0.0)) {
        carried = 0.0;
        return 0;
    }
    const double whole = std::floor(due + wholeStepTolerance);
    if (whole >= mostSteps) {
        carried = 0.0;
        return mostSteps;
    }
    carried = due - whole;
    // Only the hair of a frame that completed steps: many very short frames
    // must still add up.
    if (whole > 0.0 && carried < wholeStepTolerance) carried = 0.0;
    return static_cast<int>(whole);
}
