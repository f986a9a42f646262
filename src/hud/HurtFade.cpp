/*
 * Keeps one start time and one peak, from which the tint's strength is worked out whenever asked.
 */
#include "hud/HurtFade.h"

#include <algorithm>

bool HurtFade::hurt(double now, float health) {
    const float missing = 1.0f - std::clamp(health, 0.0f, 1.0f);
    // At health 0.5 this is 0.2 + 0.15 * 0.5 = 0.275.
    const float target = fullHealthTint + (strongestTint - fullHealthTint) * missing;
    if (!limit.allows(now, strength(now), target)) return false;
    last = now;
    peak = target;
    return true;
}

float HurtFade::strength(double now) const {
    const double age = std::max(0.0, now - last);
    return peak * static_cast<float>(std::max(0.0, 1.0 - age / fadesFor));
}
