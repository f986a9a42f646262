/*
 * Builds the pause menu's reminder of the keys from the bindings it is given, so a key the player
 * has changed shows under its present name. The sentences go into the reminder's lines and the
 * grid's cells into its keys, the fixed keys first and then the bound switches in the table's
 * order.
 */
#include "app/ControlsReminder.h"

#include "input/InputNames.h"

#include <string>
#include <vector>

namespace {

std::string named(const Bindings& bindings, Action action) { return InputNames::shown(bindings.of(action)); }

std::string playLine(const Bindings& bindings) {
    const auto key = [&bindings](Action action) { return named(bindings, action); };
    return "Walk " + key(Action::walkForward) + " " + key(Action::walkLeft) + " " + key(Action::walkBack) + " " +
           key(Action::walkRight) + ", look with the mouse, throw " + key(Action::throwSpear) + ", pause " +
           key(Action::pause) + " or Pause";
}

// The keys no binding moves, as cells of the grid beside the bound ones.
std::vector<MenuPanel::KeyLine> fixedKeys(Settings::EscapeInPlay escape) {
    // Only the part about play depends on the setting; the text for going back is the same either
    // way.
    const char* inPlay = escape == Settings::EscapeInPlay::menu ? "Back, menu in play" : "Back, quit in play";
    return {{"Escape", inPlay},
            {"Alt+Enter", "Full screen"},
            {"Arrows", "Move, change"},
            {"Enter, Space", "Choose"},
            {"Enter, Space, click", "New round"}};
}

std::string padLine(const Bindings& bindings) {
    return "Pad: left stick walks, right stick looks, " + named(bindings, Action::padThrow) +
           " or right trigger throws, " + named(bindings, Action::padPause) +
           " pauses; in menus the d-pad moves, A chooses, B goes back";
}

}  // namespace

PauseMenu::Reminder ControlsReminder::of(const Bindings& bindings, Settings::EscapeInPlay escape, bool padConnected) {
    PauseMenu::Reminder reminder;
    reminder.lines = {playLine(bindings)};
    if (padConnected) reminder.lines.push_back(padLine(bindings));
    reminder.keys = fixedKeys(escape);
    for (const ActionRow& row : Bindings::table()) {
        // This is a range over the enum's order: an action declared between sound and screenshot
        // gets a cell and one outside does not, so moving enumerators changes the grid.
        const bool switchKey = row.action >= Action::sound && row.action <= Action::screenshot;
        if (switchKey) reminder.keys.push_back({named(bindings, row.action), row.label});
    }
    return reminder;
}
