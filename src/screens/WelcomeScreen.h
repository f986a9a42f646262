#pragma once

#include "files/Settings.h"
#include "files/SettingsTable.h"
#include "language/Translate.h"
#include "screens/MenuRows.h"
#include "screens/PauseMenu.h"
#include "screens/Screen.h"

#include <functional>
#include <vector>

// The first start's screen over the held world: what the game is, the
// controls, the few choices a new player may want before the first bear,
// each applied as it changes, and Play, which has the focus. Going back
// plays too: nothing here must stand between a player and the round.
class WelcomeScreen : public Screen {
public:
    // `changed` hears every row whose value changed; `left` once the player
    // leaves for play.
    WelcomeScreen(Settings& settings, PauseMenu::Reminder controls, std::function<void(const SettingRow&)> changed,
                  std::function<void()> left);

    void draw() override;
    ScreenAnswer answer(const MenuInput& input) override;
    ScreenWords words() const override;
    void leave() override { left(); }

    static constexpr const char* title = N_("Welcome to mireholt");
    static constexpr const char* playLabel = N_("Play");

private:
    // Moves the row by `steps`, past its end round to the other end when asked.
    void move(const SettingRow& row, int steps, bool roundTheEnd);

    Settings& settings;
    PauseMenu::Reminder controls;
    std::function<void(const SettingRow&)> changed;
    std::function<void()> left;
    std::vector<const SettingRow*> choices;
    // Play, then the choices.
    MenuRows rows;
};
