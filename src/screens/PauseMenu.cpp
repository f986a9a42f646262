#include "screens/PauseMenu.h"

#include "screens/MenuPanel.h"

#include <iterator>
#include <utility>

namespace {

struct Choice {
    const char* label;
    ScreenAnswer answer;
};

const Choice choices[] = {
    {"Resume", ScreenAnswer::resume},
    {"Options", ScreenAnswer::openOptions},
    {"Controls", ScreenAnswer::openControls},
    {"Quit", ScreenAnswer::askQuit},
};

// The function keys' lines side by side: the panel stays within 360 lines.
constexpr int reminderColumns = 3;

}  // namespace

PauseMenu::PauseMenu(std::function<Reminder()> remind)
    : remind(std::move(remind)), rows(static_cast<int>(std::size(choices))) {}

void PauseMenu::draw() {
    MenuPanel panel(title, rows);
    for (int index = 0; index < static_cast<int>(std::size(choices)); ++index) panel.row(index, choices[index].label);
    const Reminder reminder = remind();
    MenuPanel::note(reminder.lines);
    MenuPanel::noteColumns(reminder.keys, reminderColumns);
}

ScreenAnswer PauseMenu::answer(const MenuInput& input) {
    if (input.moves.resume) return ScreenAnswer::resume;
    if (input.moves.back) return ScreenAnswer::resume;
    return rows.follow(input) ? choices[rows.focused()].answer : ScreenAnswer::stay;
}
