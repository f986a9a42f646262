#pragma once

#include "app/InputFlags.h"
#include "app/ToggleKeys.h"

#include <vector>

// Every process-wide input flag and time stamp at one moment. The switches are
// found through the game's own toggle table, so a key added there is kept too.
class InputFlagsSnapshot {
public:
    InputFlagsSnapshot()
        : armed(spearActive), launched(spearLaunched), escape(escapePressed), frame(frameTime),
          lastThrow(lastThrowTime) {
        for (const Toggle& toggle : ToggleKeys::table()) switches.push_back(*toggle.flag);
    }

    void restore() const {
        auto value = switches.begin();
        for (const Toggle& toggle : ToggleKeys::table()) *toggle.flag = *value++;
        spearActive = armed;
        spearLaunched = launched;
        escapePressed = escape;
        frameTime = frame;
        lastThrowTime = lastThrow;
    }

private:
    std::vector<bool> switches;
    bool armed;
    bool launched;
    bool escape;
    double frame;
    double lastThrow;
};

// The flags as the process started, taken before any test runs: a test that
// restores them starts, or leaves, the switches as a fresh game has them.
inline const InputFlagsSnapshot startingFlags;
