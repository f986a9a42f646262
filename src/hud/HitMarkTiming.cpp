/*
 * Remembers a single mark, its time and kind, and works out a linear fade from them on request.
 */
#include "hud/HitMarkTiming.h"

#include <algorithm>

void HitMarkTiming::hit(double now, bool kill) {
    // A kill at 0 s still shows 0.25 at 0.3 s, so a plain hit then is dropped.
    if (!kill && killed && strength(now) > 0.0f) return;
    last = now;
    killed = kill;
    any = true;
}

float HitMarkTiming::strength(double now) const {
    if (!any) return 0.0f;
    const double age = now - last;
    if (age < 0.0) return 1.0f;
    return static_cast<float>(std::max(0.0, 1.0 - age / shownFor()));
}
