#pragma once

#include "screens/MenuRows.h"
#include "screens/Screen.h"

#include <string>
#include <vector>

// The pause menu: "paused" over Resume, Options, Controls and Quit, and a
// reminder of the controls under them. Going back from here quits, as
// Escape does in play.
class PauseMenu : public Screen {
public:
    // `reminder`: a line each, as the game's bindings and switches stand.
    explicit PauseMenu(std::vector<std::string> reminder);

    void draw() override;
    ScreenAnswer answer(const MenuInput& input) override;

    static constexpr const char* title = "paused";

private:
    std::vector<std::string> reminder;
    MenuRows rows;
};
