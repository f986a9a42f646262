#include "gl/RenderScale.h"

#include <algorithm>

RenderScale::RenderScale(double budgetSeconds) : budget(budgetSeconds), raiseWait(shortestRaiseWait) {}

bool RenderScale::addFrame(double seconds) {
    windowSeconds += seconds;
    ++windowFrames;
    sinceChange += seconds;
    if (windowSeconds < averagingSeconds) return false;
    const double mean = windowSeconds / windowFrames;
    windowSeconds = 0.0;
    windowFrames = 0;
    if (mean > budget) return lower();
    if (sinceChange >= raiseWait && nextStepFits(mean)) return raise();
    return false;
}

bool RenderScale::lower() {
    if (step + 1 == steps.size()) return false;
    const bool raiseFailed = lastChangeRaised && sinceChange < failedRaiseSeconds;
    raiseWait = raiseFailed ? std::min(2.0 * raiseWait, longestRaiseWait) : shortestRaiseWait;
    ++step;
    sinceChange = 0.0;
    lastChangeRaised = false;
    return true;
}

bool RenderScale::raise() {
    --step;
    sinceChange = 0.0;
    lastChangeRaised = true;
    return true;
}

// As if the whole frame followed the pixel count: pessimistic, since part of
// it does not, which is what keeps a raise from being taken back.
bool RenderScale::nextStepFits(double meanSeconds) const {
    if (step == 0) return false;
    const double growth = steps[step - 1] / steps[step];
    return meanSeconds * growth * growth < raiseMargin * budget;
}
