#pragma once

#include "screens/MenuPanel.h"
#include "language/Translate.h"
#include "screens/MenuRows.h"
#include "screens/Screen.h"

#include <functional>
#include <string>
#include <vector>

// The pause menu: "Paused" over Resume, Options, Controls and Quit, and a
// reminder of the controls under them. Going back from here plays on; Quit
// asks first.
class PauseMenu : public Screen {
public:
    // The controls as the game's bindings stand: lines of what walks, looks,
    // throws and goes back, and a short line for each function key.
    struct Reminder {
        std::vector<std::string> lines;
        std::vector<MenuPanel::KeyLine> keys;
    };
    // Asked at every draw: a binding changed in Controls shows on return.
    explicit PauseMenu(std::function<Reminder()> remind);

    void draw() override;
    ScreenAnswer answer(const MenuInput& input) override;
    ScreenWords words() const override;

    static constexpr const char* title = N_("Paused");

private:
    std::function<Reminder()> remind;
    MenuRows rows;
};
