#pragma once

#include "screens/Screen.h"
#include "screens/ScreenWords.h"

#include <optional>
#include <string>

// The line to speak for the menus after each frame, from what the screen on
// top shows: the whole screen when one opens or comes back on top, else the
// newest of what changed in it: the line under its rows, the focused row,
// or that row's value.
class ScreenNarration {
public:
    // None when nothing worth saying changed since the last frame. No
    // screen (every menu closed) makes the next one new.
    std::optional<std::string> newLine(const Screen* top);

    // "Paused. Resume, 1 of 4".
    static std::string opening(const ScreenWords& words);
    // "Text size, 125 percent, slider".
    static std::string row(const RowWords& words);

private:
    std::optional<std::string> change(const ScreenWords& now) const;

    const Screen* shown = nullptr;
    ScreenWords last;
};
