#pragma once

#include "screens/Screen.h"

#include <memory>
#include <vector>

// The menus open over play, the newest on top: only the top one draws and
// hears the input. Going back leaves it for the one below.
class ScreenStack {
public:
    bool empty() const { return screens.empty(); }
    void push(std::unique_ptr<Screen> screen) { screens.push_back(std::move(screen)); }
    // Leaves every screen, the top first.
    void clear();

    // Draws the top screen (when `draw`: inside a frame the menu layer
    // began) and gives it the input. A step back is taken here and answers
    // `stay`; everything else is the game's to do.
    ScreenAnswer frame(const MenuInput& input, bool draw);

    // The screen on top, none when empty.
    Screen* top() const { return screens.empty() ? nullptr : screens.back().get(); }

private:
    std::vector<std::unique_ptr<Screen>> screens;
};
