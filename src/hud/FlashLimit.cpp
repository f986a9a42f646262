#include "hud/FlashLimit.h"

namespace {

// In the order of Settings::Flashes: full, reduced, off.
constexpr float shares[] = {1.0f, 0.4f, 0.0f};

}  // namespace

bool FlashLimit::allows(double now, float current, float target) {
    if (target - current <= visibleRise * target) return true;
    if (now - lastRise < shortestGap) return false;
    lastRise = now;
    return true;
}

float FlashLimit::share(Settings::Flashes flashes) { return shares[static_cast<int>(flashes)]; }
