/*
 * Decides for each key, from the times of its last request and last pass, whether a request goes
 * through now.
 */
#include "sound/RepeatGate.h"

RepeatGate::RepeatGate(double interval, double pause) : interval(interval), pause(pause) {}

bool RepeatGate::pass(int key, double now) {
    const auto found = runs.find(key);
    const bool newRun = found == runs.end() || now - found->second.lastRequest > pause;
    if (newRun || now - found->second.lastPass >= interval) {
        runs[key] = {now, now};
        return true;
    }
    // A refused request still counts as one, so steady asking keeps the run from ending.
    found->second.lastRequest = now;
    return false;
}
