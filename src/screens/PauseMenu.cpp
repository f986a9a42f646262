/*
 * Draws the choices above a reminder of the controls and turns a chosen row into an answer for the
 * game. Drawing, answering and narration read one table by the same index, so a row's label and
 * its answer cannot drift apart.
 */
#include "screens/PauseMenu.h"

#include "screens/MenuPanel.h"

#include <algorithm>
#include <iterator>
#include <utility>

namespace {

struct Choice {
    const char* label;
    ScreenAnswer answer;
};

// The order here is the order on screen, and the first entry has the focus at the start. The row
// count is taken from the table, so it follows an added choice.
const Choice choices[] = {
    {N_("Resume"), ScreenAnswer::resume},
    {N_("Options"), ScreenAnswer::openOptions},
    {N_("Controls"), ScreenAnswer::openControls},
    {N_("Quit"), ScreenAnswer::askQuit},
};

// The function keys' lines side by side, where the window is wide enough.
constexpr int reminderColumns = 3;

}  // namespace

PauseMenu::PauseMenu(std::function<Reminder()> remind)
    : remind(std::move(remind)), rows(static_cast<int>(std::size(choices))) {}

void PauseMenu::draw() {
    MenuPanel panel(title, rows);
    // Asked once and kept for the whole draw, so that the box is measured from the same lines it
    // then shows.
    const Reminder reminder = remind();
    std::vector<std::string> labels;
    for (const Choice& choice : choices) labels.push_back(tr(choice.label));
    panel.beginBox(std::max({MenuPanel::widest(labels), MenuPanel::widest(reminder.lines),
                             MenuPanel::keyGridWidth(reminder.keys, reminderColumns)}));
    for (int index = 0; index < static_cast<int>(std::size(choices)); ++index) panel.row(index, labels[index]);
    MenuPanel::note(reminder.lines);
    MenuPanel::keyGrid(reminder.keys, reminderColumns);
    panel.endBox();
}

ScreenAnswer PauseMenu::answer(const MenuInput& input) {
    if (input.moves.resume) return ScreenAnswer::resume;
    if (input.moves.back) return ScreenAnswer::resume;
    return rows.takeInput(input) ? choices[rows.focused()].answer : ScreenAnswer::stay;
}

ScreenWords PauseMenu::words() const {
    const int count = static_cast<int>(std::size(choices));
    return {tr(title), {}, {tr(choices[rows.focused()].label), "", ""}, rows.focused(), count, ""};
}
