#pragma once

#include "files/Settings.h"
#include "files/SettingsTable.h"
#include "language/Translate.h"
#include "screens/MenuRows.h"
#include "screens/Screen.h"

#include <functional>
#include <vector>

class MenuPanel;

// Every setting a player would change while playing, a row each with its
// value: numbers as sliders, switches, choices. Left and Right step the
// focused row, a click or a drag sets it; each change is the game's at once.
// Then "Reset to defaults" and "Back".
class OptionsScreen : public Screen {
public:
    // `changed` hears every row whose value changed, as it changes; `left`
    // once the player leaves the screen.
    OptionsScreen(Settings& settings, std::function<void(const SettingRow&)> changed, std::function<void()> left);

    void draw() override;
    ScreenAnswer answer(const MenuInput& input) override;
    ScreenWords words() const override;
    void leave() override { left(); }

    // The rows' focus and their box's scroll, as the player left them.
    const MenuRows& shownRows() const { return rows; }

    static constexpr const char* title = N_("Options");

private:
    void drawValue(MenuPanel& panel, int index, const SettingRow& row);
    // Moves the row by `steps`, telling the game when it changed.
    void nudge(const SettingRow& row, int steps);
    void goRound(const SettingRow& row);
    void resetAll();

    Settings& settings;
    std::function<void(const SettingRow&)> changed;
    std::function<void()> left;
    std::vector<const SettingRow*> shown;
    // The settings' rows, then "Reset to defaults" and "Back".
    MenuRows rows;
    // Said for the frame of a reset only, so that each reset is heard.
    bool resetJustNow = false;
};
