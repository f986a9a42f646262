#include "view/QualityLadder.h"

#include <algorithm>

namespace {

constexpr double targetFrameSeconds = 1.0 / 80.0;
// A display's or a cap's pace is met with this share to spare before the
// frames count as slow: their lengths jitter around it.
constexpr double paceTolerance = 1.1;

// As if the whole frame followed the pixel count: pessimistic, since part of
// it does not, which is what keeps a step up from being taken back.
constexpr double growthTo(double scaleAbove, double scale) { return (scaleAbove / scale) * (scaleAbove / scale); }

// More than a detail step saves in any view of the benchmark: a step back is
// taken only when even that much more would fit.
constexpr double detailCost = 1.35;

constexpr QualityLadder::Rung scaleRung(float scale, float scaleAbove, int detail = FrameQuality::fullDetail) {
    return {{scale, detail}, growthTo(scaleAbove, scale)};
}

constexpr QualityLadder::Rung detailRung(int detail) { return {{0.5f, detail}, detailCost}; }

}  // namespace

const std::array<QualityLadder::Rung, 9> QualityLadder::rungs = {{
    scaleRung(1.0f, 1.0f),
    scaleRung(0.9f, 1.0f),
    scaleRung(0.8f, 0.9f),
    scaleRung(0.7f, 0.8f),
    scaleRung(0.6f, 0.7f),
    scaleRung(0.5f, 0.6f),
    detailRung(1),
    detailRung(2),
    scaleRung(0.4f, 0.5f, FrameQuality::mostReducedDetail),
}};

double QualityLadder::budgetFor(double shortestFrameSeconds) {
    return std::max(targetFrameSeconds, paceTolerance * shortestFrameSeconds);
}

QualityLadder::QualityLadder(double budgetSeconds) : budget(budgetSeconds), raiseWait(shortestRaiseWait) {}

bool QualityLadder::addFrame(double seconds) {
    windowSeconds += seconds;
    ++windowFrames;
    sinceChange += seconds;
    if (windowSeconds < averagingSeconds) return false;
    const double mean = windowSeconds / windowFrames;
    windowSeconds = 0.0;
    windowFrames = 0;
    if (mean > budget) return lower();
    if (sinceChange >= raiseWait && rungAboveFits(mean)) return raise();
    return false;
}

bool QualityLadder::lower() {
    if (rung + 1 == rungs.size()) return false;
    const bool raiseFailed = lastChangeRaised && sinceChange < failedRaiseSeconds;
    raiseWait = raiseFailed ? std::min(2.0 * raiseWait, longestRaiseWait) : shortestRaiseWait;
    ++rung;
    sinceChange = 0.0;
    lastChangeRaised = false;
    return true;
}

bool QualityLadder::raise() {
    --rung;
    sinceChange = 0.0;
    lastChangeRaised = true;
    return true;
}

bool QualityLadder::rungAboveFits(double meanSeconds) const {
    if (rung == 0) return false;
    return meanSeconds * rungs[rung].costAbove < raiseMargin * budget;
}
