/*
 * Builds the pause menu's reminder as translated text: whole sentences for play and for the pad,
 * and a grid of key cells. The names of bound keys are looked up afresh on each call and nothing
 * is kept here, so a new binding shows at the next call.
 */
#include "menus/ControlsReminder.h"

#include "input/InputNames.h"
#include "language/Translate.h"

#include <string>
#include <vector>

namespace {

std::string named(const Bindings& bindings, Action action) { return InputNames::shown(bindings.of(action)); }

std::string playLine(const Bindings& bindings) {
    const auto key = [&bindings](Action action) { return named(bindings, action); };
    // fill works by position, so the seven values must follow the order of the directives, and a
    // translation has to keep that order too.
    return fill(tr("Walk %s %s %s %s, look with the mouse, throw %s, pause %s or %s"),
                {key(Action::walkForward), key(Action::walkLeft), key(Action::walkBack), key(Action::walkRight),
                 key(Action::throwSpear), key(Action::pause), trc("key", "Pause")});
}

// The keys no binding moves, as cells of the grid beside the bound ones.
std::vector<MenuPanel::KeyLine> fixedKeys(Settings::EscapeInPlay escape) {
    // N_ only marks the two strings; tr(inPlay) below translates whichever was chosen.
    const char* inPlay = escape == Settings::EscapeInPlay::menu ? N_("Back, menu in play") : N_("Back, quit in play");
    const std::string enterSpace = fill(tr("%s, %s"), {trc("key", "Enter"), trc("key", "Space")});
    return {{trc("key", "Escape"), tr(inPlay)},
            {"Alt+" + trc("key", "Enter"), tr("Full screen")},
            {tr("Arrows"), tr("Move, change")},
            {enterSpace, tr("Choose")},
            {fill(tr("%s, click"), {enterSpace}), tr("New round")}};
}

std::string padLine(const Bindings& bindings) {
    return fill(tr("Pad: left stick walks, right stick looks, %s or right trigger throws, %s pauses; in menus the "
                   "d-pad moves, A chooses, B goes back"),
                {named(bindings, Action::padThrow), named(bindings, Action::padPause)});
}

}  // namespace

PauseMenu::Reminder ControlsReminder::of(const Bindings& bindings, Settings::EscapeInPlay escape, bool padConnected) {
    PauseMenu::Reminder reminder;
    reminder.lines = {playLine(bindings)};
    if (padConnected) reminder.lines.push_back(padLine(bindings));
    reminder.keys = fixedKeys(escape);
    for (const ActionRow& row : Bindings::table()) {
        // This leans on the order of Action's enumerators: an action placed between sound and
        // screenshot joins the grid if the table has a row for it.
        const bool switchKey = row.action >= Action::sound && row.action <= Action::screenshot;
        if (switchKey) reminder.keys.push_back({named(bindings, row.action), tr(row.label)});
    }
    return reminder;
}
