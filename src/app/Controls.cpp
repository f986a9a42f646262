#include "app/Controls.h"

void Controls::clickThrow() {
    if (frameTime - lastThrowTime <= throwCooldownSeconds) return;
    throwArmed = true;
    lastThrowTime = frameTime;
}

RememberedSwitches Controls::remembered() const {
    return {soundEnabled, wireframe, nearestSampling, automaticScale, shadowsEnabled, cullingEnabled,
            transparencyEnabled, fullscreen};
}

void Controls::restore(const RememberedSwitches& switches) {
    soundEnabled = switches.sound;
    wireframe = switches.wireframe;
    nearestSampling = switches.nearestSampling;
    automaticScale = switches.automaticScale;
    shadowsEnabled = switches.shadows;
    cullingEnabled = switches.culling;
    transparencyEnabled = switches.transparency;
    fullscreen = switches.fullscreen;
}
