/*
 * Arms a throw on a click, once the cooldown has passed.
 */
#include "app/Controls.h"

void Controls::clickThrow() {
    // A refused click leaves lastThrowTime alone, so rapid clicking does not lengthen the wait.
    if (frameTime - lastThrowTime <= throwCooldownSeconds) return;
    throwArmed = true;
    lastThrowTime = frameTime;
}
