#pragma once

#include "screens/MenuPanel.h"
#include "screens/MenuRows.h"
#include "screens/Screen.h"

#include <string>
#include <vector>

// The pause menu: "Paused" over Resume, Options, Controls and Quit, and a
// reminder of the controls under them. Going back from here quits, as
// Escape does in play.
class PauseMenu : public Screen {
public:
    // The controls as the game's bindings stand: a line of what walks,
    // looks and throws, and a short line for each function key.
    struct Reminder {
        std::string play;
        std::vector<MenuPanel::KeyLine> keys;
    };
    explicit PauseMenu(Reminder reminder);

    void draw() override;
    ScreenAnswer answer(const MenuInput& input) override;
    ScreenWords words() const override;

    static constexpr const char* title = "Paused";

private:
    Reminder reminder;
    MenuRows rows;
};
