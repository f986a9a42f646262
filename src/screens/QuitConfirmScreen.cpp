#include "screens/QuitConfirmScreen.h"

#include "screens/MenuPanel.h"

#include <iterator>

namespace {

struct Choice {
    const char* label;
    ScreenAnswer answer;
};

// No first: the focus a screen opens with.
const Choice choices[] = {
    {"No", ScreenAnswer::back},
    {"Yes", ScreenAnswer::quit},
};

}  // namespace

void QuitConfirmScreen::draw() {
    MenuPanel panel(title, rows);
    for (int index = 0; index < static_cast<int>(std::size(choices)); ++index) panel.row(index, choices[index].label);
}

ScreenAnswer QuitConfirmScreen::answer(const MenuInput& input) {
    if (input.moves.resume) return ScreenAnswer::resume;
    if (input.moves.back) return ScreenAnswer::back;
    return rows.follow(input) ? choices[rows.focused()].answer : ScreenAnswer::stay;
}
